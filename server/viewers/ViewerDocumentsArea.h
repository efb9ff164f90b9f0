#pragma once

#include "server/app/Area.h"
#include "server/kit/Exchange.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The files of the demo course's document materials and of the certificates, open to all (downloads
// go out without a token), under /storage/viewer-docs/:
// - escalation-guide.pdf (three pages, written with QPdfWriter), floor-plan.png, meeting-notes.odt;
// - retired-policy.pdf answers 404 with an HTML page, as a removed upload would;
// - team-a/checklist.pdf and team-b/checklist.pdf: two files of one name, titled with their team
//   (one page and two pages);
// - unnamed-notice.pdf, whose material has neither a name nor a file name;
// - certificate-101.png and certificate-101.pdf, course 101's certificate as a picture and a PDF.
class ViewerDocumentsArea : public Area {
public:
    QString name() const override { return QStringLiteral("viewerDocuments"); }
    QStringList schema() const override { return {}; }
    bool seed(Database &, const QJsonObject &, QString *) override { return true; }
    void addRoutes(Router &router) override;

    struct File {
        QByteArray bytes;
        QByteArray contentType;
    };
    // The file at a path below /storage/viewer-docs/; nothing for a path it does not know.
    static std::optional<File> file(const QString &path);
    // A PDF of `pages` pages with the given title, written with QPdfWriter.
    static QByteArray pdf(const QString &title, int pages);

private:
    static ServerReply serve(const QString &path);
};
