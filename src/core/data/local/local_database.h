#pragma once

#include "core/data/local/app_data_isar.h"
#include "core/data/local/authenticated_user_isar.h"
#include "core/foundation/data_protection/data_protection.h"
#include "core/foundation/outcome.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;

// The local object database: one SQLite file with the tables AuthenticatedUserIsar and
// AppDataIsar, each meant to hold one record. Readers take the record with the lowest id;
// every write runs in a transaction. Used on the main thread only.
class LocalDatabase {
public:
    static constexpr auto fileName = "kmv_tavrolin.sqlite";

    // A stored file that could not be used, renamed and kept beside the new one.
    struct SetAside {
        QString keptAs;
        QString reason;
    };

    // Opens the database file in folder. Missing folders are made for the user alone, and the
    // file is readable by the user alone: it holds the user name. The file holds nothing but
    // the stored login and the login choices, so one that is damaged, unreadable or of another
    // layout is set aside and a new one started (setAside() tells).
    static Outcome<std::shared_ptr<LocalDatabase>>
    open(const QString& folder,
         std::shared_ptr<const DataProtection> protection = DataProtection::createForPlatform());
    // Loading the SQLite driver is most of what open() takes. This loads it on the global
    // thread pool, so that an open() a little later finds it loaded; without a driver it does
    // nothing, and open() reports the missing driver as it would. The application object
    // must outlive the returned task.
    static QFuture<void> loadDriverAhead();
    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    QString filePath() const { return m_filePath; }
    // The stored file that this open set aside; none when it could be used.
    const std::optional<SetAside>& setAside() const { return m_setAside; }
    // The protection of the stored token, for fromEntity and toEntity.
    const DataProtection& dataProtection() const { return *m_protection; }

    // Succeeds without a value when no user is stored.
    Outcome<AuthenticatedUserIsar> firstAuthenticatedUser() const;
    // Inserts, or replaces the record with the same id; gives the record's id.
    Outcome<qint64> putAuthenticatedUser(const AuthenticatedUserIsar& record);
    // Deletes every stored user and puts this one, in one transaction: one row remains.
    Outcome<qint64> replaceAuthenticatedUser(const AuthenticatedUserIsar& record);
    Outcome<void> clearAuthenticatedUsers();
    // The first stored user's token in the clear; none when nobody is stored or the stored
    // token is absent, empty or does not unprotect.
    std::optional<QString> storedToken() const;

    // Succeeds without a value when the table is empty.
    Outcome<AppDataIsar> firstAppData() const;
    Outcome<qint64> putAppData(const AppDataIsar& record);
    // Reads the first record, applies change and puts it back, all in one transaction.
    // Without a record nothing is written and the call succeeds.
    Outcome<void> updateFirstAppData(const std::function<void(AppDataIsar&)>& change);

private:
    LocalDatabase(QString connectionName, QString filePath,
                  std::shared_ptr<const DataProtection> protection);

    struct FileCheck;

    QSqlDatabase connection() const;
    FileCheck openChecked();
    FileCheck checkedFile() const;
    FileCheck checkedIntegrity();
    FileCheck checkedLayout();
    Outcome<void> createTables();
    Outcome<qint64> insertUser(const AuthenticatedUserIsar& record);
    Outcome<void> deleteUsers();
    Outcome<qint64> writeAppData(const AppDataIsar& record);
    template <typename Result, typename Write>
    Result inTransaction(Write write);

    QString m_connectionName;
    QString m_filePath;
    std::shared_ptr<const DataProtection> m_protection;
    std::optional<SetAside> m_setAside;
};
