// velmora-share: hands a text, a link or images to the app through this edition's share store, as a
// share extension would. The running app takes the item over at once; otherwise at its next start.
#include "app/SharedItems.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-share"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Share a text, a link or images into Velmora."));
    const QCommandLineOption textOption(QStringLiteral("text"), QStringLiteral("Share this text."),
                                        QStringLiteral("text"));
    const QCommandLineOption urlOption(QStringLiteral("url"), QStringLiteral("Share this link."),
                                       QStringLiteral("url"));
    const QCommandLineOption imageOption(QStringLiteral("image"),
                                         QStringLiteral("Share this image file (repeat for several)."),
                                         QStringLiteral("file"));
    parser.addOptions({textOption, urlOption, imageOption});
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    const int kinds =
        int(parser.isSet(textOption)) + int(parser.isSet(urlOption)) + int(parser.isSet(imageOption));
    if (kinds != 1 || !parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "velmora-share: give one of --text, --url or --image\n");
        return 2;
    }

    AppGroupStore store = SharedItems::storeOfThisEdition();
    const ShareLimits limits;
    QString message;
    bool written = false;
    if (parser.isSet(textOption))
        written = SharedItems::writeText(store, parser.value(textOption), limits, &message);
    else if (parser.isSet(urlOption))
        written = SharedItems::writeUrl(store, parser.value(urlOption), limits, &message);
    else
        written = SharedItems::writeImages(store, parser.values(imageOption), limits, &message);
    if (!written) {
        std::fprintf(stderr, "velmora-share: %s\n", qPrintable(message));
        return 1;
    }
    return 0;
}
