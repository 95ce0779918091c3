#pragma once

#include <QString>

class QSqlDatabase;

// Where the journal lives: an SQLite file (by default in the user's data
// folder, shared by the window and the command line), or a PostgreSQL
// database named by a URL, postgresql://user[:password]@host[:port]/database,
// or with the server's socket folder: postgresql://user@/database?host=/run/pg&port=5433.
struct JournalLocation {
    QString driver;  // the Qt SQL driver: QSQLITE or QPSQL
    QString database;
    QString host;
    int port = -1;
    QString user;
    QString password;

    bool isPostgres() const { return driver == QLatin1String("QPSQL"); }
    // The file or the URL without its password, for messages.
    QString shown() const;
    // The Debian package of the driver.
    QString driverPackage() const;

    static JournalLocation defaultFile();
    // An empty text is the default file. False when `text` is a URL that
    // cannot be read.
    static bool parse(const QString &text, JournalLocation &location);

    // Adds a connection named `name` for this thread, set up but not open.
    QSqlDatabase addConnection(const QString &name) const;
};
