// Draws the splash's labels (ui/SplashPictures.h) at every scale the build keeps, the version once in
// each of the interface's languages, and writes the C++ file that holds those pictures for the
// splash's image provider (SplashPictureProvider). The build runs it offscreen.
//
//   velmora-splash-pictures OUTPUT.cpp

#include "base/LocalizationManager.h"
#include "ui/SplashPictures.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

struct Writer {
    QByteArray arrays;
    QByteArray table;
    int count = 0;

    bool add(const char *label, const QString &text, const QFont &font, int scale)
    {
        const QImage coverage = SplashPictures::coverage(text, font, scale);
        if (coverage.isNull() || coverage.format() != QImage::Format_Alpha8) {
            std::fprintf(stderr, "velmora-splash-pictures: \"%s\" did not draw at scale %d\n",
                         qPrintable(text), scale);
            return false;
        }
        const QByteArray name = "coverage" + QByteArray::number(count++);
        arrays += "const unsigned char " + name + "[] = {";
        int written = 0;
        for (int y = 0; y < coverage.height(); ++y) {
            const uchar *line = coverage.constScanLine(y);
            for (int x = 0; x < coverage.width(); ++x) {
                arrays += (written++ % 24 == 0) ? "\n    " : " ";
                arrays += QByteArray::number(line[x]) + ',';
            }
        }
        arrays += "\n};\n\n";
        QByteArray literal;
        for (const char byte : text.toUtf8())
            literal += "\\x" + QByteArray::number(uchar(byte), 16).rightJustified(2, '0');
        table += QByteArray("    {SplashPictureProvider::Label::") + label + ", \"" + literal + "\", " +
                 QByteArray::number(scale) + ", " + QByteArray::number(coverage.width()) + ", " +
                 QByteArray::number(coverage.height()) + ", " + name + "},\n";
        return true;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora-splash-pictures OUTPUT.cpp\n");
        return 2;
    }

    Writer writer;
    for (int scale = 1; scale <= SplashPictures::largestScale; ++scale) {
        if (!writer.add("brand", SplashPictures::brandName(), SplashPictures::brandFont(), scale))
            return 1;
        for (const SelectedLanguage language : SelectedLanguageType::allLanguages) {
            const std::optional<QString> version =
                LocalizationManager::textIn(language, SplashPictures::versionText);
            if (!version) {
                std::fprintf(stderr, "velmora-splash-pictures: no catalogue for %s\n",
                             qPrintable(SelectedLanguageType::rawValue(language)));
                return 1;
            }
            if (!writer.add("version", *version, SplashPictures::versionFont(), scale))
                return 1;
        }
    }

    const QByteArray source =
        "// Made by velmora-splash-pictures at build time from SplashPictures::coverage.\n"
        "#include \"SplashPictureProvider.h\"\n\nnamespace {\n\n" +
        writer.arrays +
        "} // namespace\n\nconst SplashPictureProvider::Picture SplashPictureProvider::pictures[] = {\n" +
        writer.table +
        "};\nconst int SplashPictureProvider::pictureCount = " + QByteArray::number(writer.count) + ";\n";
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(source) != source.size()) {
        std::fprintf(stderr, "velmora-splash-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
