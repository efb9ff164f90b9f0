#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class Database;
class Router;

// One area of the platform, organised like the client's areas: its tables, its seed data
// (server/seed/<name>.json, built into the program) and its routes. A new area is one more subclass
// added to DemoServer's list; areas are seeded in that order, so later ones may refer to earlier ones.
class Area {
public:
    virtual ~Area() = default;

    virtual QString name() const = 0;
    // CREATE statements of the area's tables.
    virtual QStringList schema() const = 0;
    // Fills the tables from the area's seed object (empty when it has no seed file).
    virtual bool seed(Database &database, const QJsonObject &seed, QString *error) = 0;
    virtual void addRoutes(Router &router) = 0;
};
