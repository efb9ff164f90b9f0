#pragma once

#include "server/app/Area.h"
#include "server/app/Database.h"
#include "server/kit/Exchange.h"

// Languages: the list the platform offers a learner and the change of a learner's language.
class LocalisationArea : public Area {
public:
    explicit LocalisationArea(Database &database) : m_database(database), m_languages(database) {}

    QString name() const override { return QStringLiteral("localisation"); }
    QStringList schema() const override;
    bool seed(Database &database, const QJsonObject &seed, QString *error) override;
    void addRoutes(Router &router) override;

private:
    ServerReply languages() const;
    ServerReply updateCurrentLanguage(const ServerRequest &request);

    Database &m_database;
    // The list's reply, the same for everyone until the table changes.
    CachedFromRows<ServerReply> m_languages;
};
