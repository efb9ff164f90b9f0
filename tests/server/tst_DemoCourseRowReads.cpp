#include "TestMain.h"

#include <QtTest>

#include <QDir>
#include <QRegularExpression>
#include <TestPaths.h>

// The course area reads every value of a row by its column's name: a read by position takes another
// column's value as soon as a column is added to its SELECT or moved in it, and the reply still looks
// sound. Its files hold no read by position.
class TestDemoCourseRowReads : public QObject {
    Q_OBJECT

private slots:
    void everyRowValueIsReadByName()
    {
        const QDir area(VELMORA_TEST_DATA("/../../../server/course"));
        const QStringList files =
            area.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDir::Name);
        QVERIFY2(files.contains(QStringLiteral("CourseQueries.cpp")), qPrintable(area.absolutePath()));
        // A row's value(n), through a pointer or an object.
        static const QRegularExpression byPosition(QStringLiteral("(->|\\.)value\\(\\s*[0-9]+\\s*\\)"));
        QStringList found;
        for (const QString &name : files) {
            QFile file(area.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < lines.size(); ++i)
                if (byPosition.match(lines.at(i)).hasMatch())
                    found.append(QStringLiteral("%1:%2: %3").arg(name).arg(i + 1).arg(lines.at(i).trimmed()));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

VELMORA_TEST_GUILESS_MAIN(TestDemoCourseRowReads)
#include "tst_DemoCourseRowReads.moc"
