/*
 * Tests the SQLite store for the logged-in user and the app data, together with the encryption of
 * the login token kept in it. Before a test, init sets up an environment, a protection object over
 * a key file below its home, and an open database. Users travel through stored, which encrypts the
 * token, into a put or replace call, and come back through firstAuthenticatedUser and toEntity,
 * which need the same key to recover the token. Tests that alter the database file from outside
 * release m_database first and then open again, since a live connection would still hold the old
 * file.
 */
#include "core/data/local/local_database.h"
#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/foundation/data_protection/aes_gcm_data_protection.h"
#include "damaged_database.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

namespace {
// Tests search raw file bytes, error messages and printed text for this value, so it has to be
// distinctive enough not to turn up there by chance.
const QString sampleToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.c2VjcmV0LXRva2Vu.Zm9v");
// Used as a mask: permissions ANDed with it must give zero when nobody but the owner has access.
// It also drops the separate user bits that Qt reports for the current user.
constexpr QFile::Permissions groupAndOtherPermissions = QFile::ReadGroup | QFile::WriteGroup |
                                                        QFile::ExeGroup | QFile::ReadOther |
                                                        QFile::WriteOther | QFile::ExeOther;

// localId stays unset, so putting this user lets the database assign an id. The tests that need a
// certain id set it on their own copy.
AuthenticatedUser sampleUser() {
    return AuthenticatedUser{.username = "anna",
                             .token = sampleToken,
                             .permissions = {"regions.screen.lockToggle", "users.screen"},
                             .storeId = 5,
                             .retailChainId = 2,
                             .regionId = 3};
}

// Counts through a second connection, independent of the class under test. A failed open or query
// leaves -1, which can't match an expected count.
int rowCount(const QString& filePath, const QString& table) {
    int count = -1;
    {
        // The inner scope destroys the connection handle and the query before removeDatabase. Qt
        // warns that the connection is still in use if either one is alive at that point.
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "row-count");
        check.setDatabaseName(filePath);
        check.open();
        QSqlQuery query(check);
        // SQL can't bind a table name as a parameter, so it is joined into the text; callers pass
        // fixed names.
        if (query.exec("SELECT COUNT(*) FROM " + table) && query.next())
            count = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("row-count");
    return count;
}

// Bytes of the database file and any journal beside it.
QByteArray storedBytes(const QString& filePath) {
    QByteArray bytes;
    // SQLite can hold page contents in the rollback journal or the write-ahead log, so a search of
    // the main file alone could miss a token. A file that doesn't exist fails to open and adds
    // nothing.
    for (const char* suffix : {"", "-journal", "-wal"}) {
        QFile file(filePath + suffix);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}
} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each one and around each
// data row. A slot ending in _data supplies the rows for the slot of the same name, which reads
// them with QFETCH.
class TestLocalDatabase : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_environment;
    // Shared by the databases that reopen creates and by the tests themselves, so a token
    // encrypted in stored can be decrypted by storedToken.
    std::shared_ptr<AesGcmDataProtection> m_protection;
    // Null after a reset until reopen succeeds, so it must not be used in between.
    std::shared_ptr<LocalDatabase> m_database;

    // Lies one level below Documents, which lets a test remove Documents and check that opening
    // makes both folders.
    QString folder() const { return m_environment->home() + "/Documents/nested"; }
    QString keyFile() const { return m_environment->home() + "/config/token.key"; }

    // Reports why it failed; the caller stops with QVERIFY.
    bool reopen() {
        // Dropping the old object first closes its hold on the file, so what is read afterwards
        // comes from disk. If opening fails, m_database stays null.
        m_database.reset();
        auto opened = LocalDatabase::open(folder(), m_protection);
        if (!opened.ok()) {
            qWarning().noquote() << opened.error;
            return false;
        }
        m_database = *opened.value;
        return true;
    }

    // A missing or unreadable key file gives an empty array.
    QByteArray keyBytes() const {
        QFile file(keyFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Dereferences the result unchecked, so it needs a key file that can be read or made. The test
    // that expects protection to fail calls fromEntity directly instead. The first call in a test
    // also creates the key file.
    AuthenticatedUserIsar stored(const AuthenticatedUser& user) {
        return *AuthenticatedUserIsar::fromEntity(user, *m_protection).value;
    }

private slots:
    // The environment comes first because keyFile and folder are built from its home. A failed
    // QVERIFY here makes Qt Test skip the test function.
    void init() {
        m_environment = std::make_unique<TestEnvironment>();
        m_protection = std::make_shared<AesGcmDataProtection>(keyFile());
        QVERIFY(reopen());
    }

    // The database goes first because its file lies below the environment's home. m_protection
    // stays until the next init replaces it.
    void cleanup() {
        m_database.reset();
        m_environment.reset();
    }

    void openCreatesFolderWithEmptyTables() {
        QVERIFY(QFile::exists(folder() + "/" + LocalDatabase::fileName));
        QVERIFY(!m_database->setAside());
        QCOMPARE(m_database->filePath(), QDir(folder()).filePath(LocalDatabase::fileName));
        // An empty table is a successful read without a record: ok() is true while value is empty.
        // Callers have to check the two separately.
        const auto user = m_database->firstAuthenticatedUser();
        QVERIFY(user.ok());
        QVERIFY(!user.value);
        const auto appData = m_database->firstAppData();
        QVERIFY(appData.ok());
        QVERIFY(!appData.value);
    }

    // form selects the damage that damaged_database::write produces, and reason is a fragment that
    // the reported reason must contain.
    void unusableFileIsSetAsideAndANewOneStarted_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("reason");
        const QString malformed = "database disk image is malformed";
        QTest::newRow("random bytes") << "random bytes"
                                      << "file is not a database";
        QTest::newRow("truncated file") << "truncated file" << malformed;
        // This is the wording of SQLite's own integrity check, where code 11 is SQLITE_CORRUPT. A
        // SQLite release that words it differently would fail this row.
        QTest::newRow("garbled page") << "garbled page"
                                      << "Page 2: btreeInitPage() returns error code 11";
        QTest::newRow("older layout") << "older layout"
                                      << "The tables are of another layout";
        // The tables alone don't decide the layout: an extra trigger is enough to have the file
        // set aside with the same reason as an older layout.
        QTest::newRow("trigger beside the tables") << "trigger beside the tables"
                                                   << "The tables are of another layout";
        QTest::newRow("folder in its place") << "folder in its place"
                                             << "The file cannot be read and written";
        QTest::newRow("too large") << "too large"
                                   << "The file is too large to be ours";
    }

    void unusableFileIsSetAsideAndANewOneStarted() {
        QFETCH(QString, form);
        QFETCH(QString, reason);
        m_database.reset();
        const QString path = QDir(folder()).filePath(LocalDatabase::fileName);
        // Removes the good file from init along with anything beside it, so the damaged form is
        // all that the next open finds.
        QVERIFY(QDir(folder()).removeRecursively());
        const QByteArray damaged = damaged_database::write(path, form);
        // A folder has no bytes to return, so an empty result is accepted for that form alone. For
        // the other forms it would mean the damage was not written.
        QVERIFY(!damaged.isEmpty() || form == "folder in its place");

        QVERIFY(reopen());
        const auto setAside = m_database->setAside();
        QVERIFY(setAside);
        QVERIFY2(setAside->reason.contains(reason), qPrintable(setAside->reason));
        // The unusable file stays in its own folder under a new name, and its bytes must be
        // unchanged so that its contents can still be recovered.
        QCOMPARE(QFileInfo(setAside->keptAs).absolutePath(), QFileInfo(path).absolutePath());
        QVERIFY(QFileInfo(setAside->keptAs).fileName().startsWith("kmv_tavrolin-damaged-"));
        if (!damaged.isEmpty()) {
            QFile kept(setAside->keptAs);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), damaged);
        }
        // The new file is empty and takes a login.
        QVERIFY(!m_database->firstAuthenticatedUser().value);
        QVERIFY(!m_database->firstAppData().value);
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QVERIFY(m_database->putAppData(AppDataIsar{}).ok());
        QCOMPARE(m_database->storedToken(), std::optional<QString>(sampleToken));
        // Set aside once: the next start finds the new file usable.
        QVERIFY(reopen());
        QVERIFY(!m_database->setAside());
        QCOMPARE(m_database->firstAuthenticatedUser().value->username,
                 std::optional<QString>("anna"));
    }

    // A file with the expected tables but written by other code must be opened as it is, with its
    // data, and not set aside. The statements below therefore fix the accepted layout; changing
    // the layout in LocalDatabase would break this test.
    void fileOfTheEarlierVersionIsKept() {
        m_database.reset();
        const QString path = QDir(folder()).filePath(LocalDatabase::fileName);
        // The file made by init already has these tables, and IF NOT EXISTS would then silently do
        // nothing.
        QVERIFY(QFile::remove(path));
        {
            QSqlDatabase earlier = QSqlDatabase::addDatabase("QSQLITE", "earlier");
            earlier.setDatabaseName(path);
            QVERIFY(earlier.open());
            QSqlQuery query(earlier);
            QVERIFY(query.exec(
                "CREATE TABLE IF NOT EXISTS AuthenticatedUserIsar (id INTEGER PRIMARY KEY "
                "AUTOINCREMENT, permissions TEXT, regionId INTEGER, retailChainId INTEGER, "
                "storeId INTEGER, token TEXT, username TEXT)"));
            QVERIFY(query.exec(
                "CREATE TABLE IF NOT EXISTS AppDataIsar (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                "isTnCAccepted INTEGER NOT NULL DEFAULT 0, selectedRegionId INTEGER NOT NULL "
                "DEFAULT 0, selectedRetailChainId INTEGER NOT NULL DEFAULT 0, selectedStoreId "
                "INTEGER NOT NULL DEFAULT 0)"));
            // Columns left out take their default 0 and the first automatic id is 1, which gives
            // the record compared below: id 1, accepted, store 9.
            QVERIFY(query.exec("INSERT INTO AppDataIsar (isTnCAccepted, selectedStoreId) "
                               "VALUES (1, 9)"));
        }
        QSqlDatabase::removeDatabase("earlier");

        QVERIFY(reopen());
        QVERIFY(!m_database->setAside());
        QCOMPARE(*m_database->firstAppData().value,
                 (AppDataIsar{.id = 1, .isTnCAccepted = true, .selectedStoreId = 9}));
    }

    // Damages the file twice in quick succession. The second kept file must not overwrite the
    // first, so the names have to differ even when both are made at nearly the same moment; two
    // rounds leave two files.
    void setAsideFilesKeepApart() {
        for (int start = 0; start < 2; ++start) {
            m_database.reset();
            QVERIFY(!damaged_database::write(QDir(folder()).filePath(LocalDatabase::fileName),
                                             "random bytes")
                         .isEmpty());
            QVERIFY(reopen());
            QVERIFY(m_database->setAside());
        }
        const QStringList kept =
            QDir(folder()).entryList({"kmv_tavrolin-damaged-*.sqlite"}, QDir::Files);
        QCOMPARE(kept.size(), 2);
    }

    void databaseFileIsTheUsersAlone() {
        m_database.reset();
        // Init has already made these folders, so they are removed to check the permissions on
        // folders and file that this open creates.
        QVERIFY(QDir(m_environment->home() + "/Documents").removeRecursively());
        QVERIFY(reopen());
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QCOMPARE(QFile::permissions(m_database->filePath()) & groupAndOtherPermissions,
                 QFile::Permissions());
        for (const QString& made : {m_environment->home() + "/Documents", folder()}) {
            QCOMPARE(QFile::permissions(made) & groupAndOtherPermissions, QFile::Permissions());
            // Without the execute bit the owner could not enter the folder, so closing it to
            // others must leave this bit in place.
            QVERIFY(QFile::permissions(made) & QFile::ExeOwner);
        }
    }

    // Wrong permissions are repaired in place and are no reason to set the file aside: the stored
    // user must still be readable afterwards.
    void earlierFileOpenToEveryoneIsClosedToOthers() {
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        m_database.reset();
        const QString path = QDir(folder()).filePath(LocalDatabase::fileName);
        // Equals mode 0644: read and write for the owner, read for group and others.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(reopen());
        QVERIFY(!m_database->setAside());
        QCOMPARE(QFile::permissions(path) & groupAndOtherPermissions, QFile::Permissions());
        QCOMPARE(m_database->firstAuthenticatedUser().value->username,
                 std::optional<QString>("anna"));
    }

    // A symbolic link at the database path must not be followed. Tightening permissions or writing
    // through it would change a file that belongs to something else, so the link is set aside and
    // a new regular file takes its place.
    void linkInPlaceOfTheFileLeavesItsTargetAlone() {
        m_database.reset();
        const QString path = QDir(folder()).filePath(LocalDatabase::fileName);
        QVERIFY(QFile::remove(path));
        const QString target = m_environment->home() + "/notes.txt";
        QFile notes(target);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("the user's own notes\n");
        notes.close();
        const QFile::Permissions shared =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(target, shared));
        QVERIFY(QFile::link(target, path));

        QVERIFY(reopen());
        QVERIFY(m_database->setAside());
        // Keeps the nine owner, group and other bits. QFile::permissions also returns user bits
        // for the current user, and with those a direct comparison with shared would fail.
        const QFile::Permissions everyone =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | groupAndOtherPermissions;
        QCOMPARE(QFile::permissions(target) & everyone, shared);
        QVERIFY(notes.open(QIODevice::ReadOnly));
        QCOMPARE(notes.readAll(), QByteArray("the user's own notes\n"));
        QVERIFY(!QFileInfo(path).isSymLink());
    }

    void folderThatCannotBeMadeIsNamed() {
        m_database.reset();
        // A plain file named Documents stands where a parent folder is needed, so the nested
        // folder can't be made. The error has to name this blocking path and not the deeper folder
        // that was asked for.
        QFile blocker(m_environment->home() + "/Documents");
        QVERIFY(QDir(blocker.fileName()).removeRecursively());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Calls open directly because reopen logs the error text and passes on nothing but false.
        const auto opened = LocalDatabase::open(folder(), m_protection);
        QVERIFY(!opened.ok());
        QCOMPARE(opened.error, "The database folder could not be made: " + blocker.fileName() +
                                   " is not a folder");
    }

    void userRoundTripGetsAutomaticId() {
        const AuthenticatedUser user = sampleUser();
        const auto id = m_database->putAuthenticatedUser(stored(user));
        QVERIFY(id.ok());
        // Reopening shows that the record was written to the file and not just held in memory.
        QVERIFY(reopen());
        const auto first = m_database->firstAuthenticatedUser();
        QCOMPARE(first.value->id, std::optional<qint64>(*id.value));
        // The database assigns the id, so it is copied into the expected user before the whole
        // entities are compared.
        AuthenticatedUser expected = user;
        expected.localId = *id.value;
        QCOMPARE(first.value->toEntity(*m_protection), expected);
    }

    // A put with an id that already exists updates that row and returns the same id: the store
    // goes from 5 to 8 and the count stays 1.
    void putWithExistingIdReplacesThatRecord() {
        const qint64 id = *m_database->putAuthenticatedUser(stored(sampleUser())).value;
        AuthenticatedUser changed = sampleUser();
        changed.localId = id;
        changed.storeId = 8;
        QCOMPARE(*m_database->putAuthenticatedUser(stored(changed)).value, id);
        QCOMPARE(rowCount(m_database->filePath(), "AuthenticatedUserIsar"), 1);
        QCOMPARE(m_database->firstAuthenticatedUser().value->storeId, std::optional<qint64>(8));
    }

    // Unset fields must come back unset and not as 0 or empty text. Converting to an entity then
    // turns an absent name or token into an empty string and absent permissions into an empty
    // list, while the three number fields remain unset.
    void absentFieldsStayAbsent() {
        AuthenticatedUserIsar record;
        QVERIFY(m_database->putAuthenticatedUser(record).ok());
        const AuthenticatedUserIsar first = *m_database->firstAuthenticatedUser().value;
        QVERIFY(!first.permissions && !first.regionId && !first.retailChainId && !first.storeId &&
                !first.token && !first.username);
        const AuthenticatedUser user = first.toEntity(*m_protection);
        QCOMPARE(user.username, QString(""));
        QCOMPARE(user.token, QString(""));
        QVERIFY(user.permissions.isEmpty());
        QCOMPARE(user.localId, first.id);
        QVERIFY(!user.storeId && !user.retailChainId && !user.regionId);
        QVERIFY(!m_database->storedToken());
    }

    void emptyPermissionListIsNotAbsent() {
        AuthenticatedUser user = sampleUser();
        // Empty entries at both ends must survive with their positions, so the stored form may not
        // drop or trim them: three entries go in and three come out.
        user.permissions = {"", "a", ""};
        QVERIFY(m_database->putAuthenticatedUser(stored(user)).ok());
        QCOMPARE(m_database->firstAuthenticatedUser().value->permissions,
                 std::optional<QStringList>({"", "a", ""}));
    }

    void tokenIsNotStoredInTheClear() {
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        const AuthenticatedUserIsar first = *m_database->firstAuthenticatedUser().value;
        QVERIFY(first.token && !first.token->contains(sampleToken));
        // The database is released before its raw bytes are read, so the search covers the file as
        // it is left on disk.
        m_database.reset();
        const QByteArray bytes = storedBytes(QDir(folder()).filePath(LocalDatabase::fileName));
        // The name is stored readable, so finding it proves that the right file was read. Without
        // this the two negative checks would also pass on an empty array.
        QVERIFY(bytes.contains("anna"));
        QVERIFY(!bytes.contains(sampleToken.toUtf8()));
        // Base64 is an encoding that needs no key, so a token stored that way would count as being
        // in the clear too.
        QVERIFY(!bytes.contains(sampleToken.toUtf8().toBase64()));
    }

    // The first two rows are stored as they stand. The last two are keywords for which the test
    // builds a value itself.
    void tokenThatDoesNotUnprotectCountsAsAbsent_data() {
        QTest::addColumn<QString>("storedToken");
        QTest::newRow("token in the clear") << sampleToken;
        QTest::newRow("not base64") << "%%%";
        QTest::newRow("tampered") << "tampered";
        QTest::newRow("other key") << "other key";
    }

    void tokenThatDoesNotUnprotectCountsAsAbsent() {
        QFETCH(QString, storedToken);
        AuthenticatedUserIsar record = stored(sampleUser());
        if (storedToken == "tampered") {
            QByteArray bytes = QByteArray::fromBase64(record.token->toLatin1());
            // Flipping the lowest bit changes the byte whatever its value, for example 0x41 to
            // 0x40. AES-GCM authenticates the data, so a single changed bit makes decryption fail
            // instead of giving altered text.
            bytes[bytes.size() - 1] = static_cast<char>(bytes.back() ^ 0x01);
            record.token = QString::fromLatin1(bytes.toBase64());
        } else if (storedToken == "other key") {
            // Gives a well-formed value encrypted under a key from a different file, so it is the
            // key that fails and not the format.
            const AesGcmDataProtection other(m_environment->home() + "/other.key");
            record.token =
                QString::fromLatin1(other.protect(sampleToken.toUtf8()).value->toBase64());
        } else {
            record.token = storedToken;
        }
        QVERIFY(m_database->putAuthenticatedUser(record).ok());
        QVERIFY(!m_database->storedToken());
        // The user record itself still reads; just the token comes back empty, the same as for a
        // user without one.
        QCOMPARE(m_database->firstAuthenticatedUser().value->toEntity(*m_protection).token,
                 QString());
    }

    void storedTokenIsTheTokenByteForByte() {
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QCOMPARE(m_database->storedToken(), std::optional<QString>(sampleToken));
    }

    void firstRecordIsTheLowestId() {
        // The lowest id is neither the first nor the last one written. Reading by insertion order
        // would give 7 and the latest would give 5, while the right answer is 3.
        for (const qint64 id : {7, 3, 5}) {
            AuthenticatedUser user = sampleUser();
            user.localId = id;
            user.username = QString::number(id);
            QVERIFY(m_database->putAuthenticatedUser(stored(user)).ok());
            AppDataIsar appData{.id = id, .selectedStoreId = id};
            QVERIFY(m_database->putAppData(appData).ok());
        }
        QCOMPARE(m_database->firstAuthenticatedUser().value->username, std::optional<QString>("3"));
        QCOMPARE(m_database->firstAppData().value->selectedStoreId, 3);
    }

    void replaceLeavesExactlyOneRow() {
        // Two puts without an id add two rows, so the replace below has more than one record to
        // remove. Afterwards the returned id must belong to the sole remaining row.
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QCOMPARE(rowCount(m_database->filePath(), "AuthenticatedUserIsar"), 2);
        AuthenticatedUser next = sampleUser();
        next.username = "bert";
        const auto id = m_database->replaceAuthenticatedUser(stored(next));
        QVERIFY(id.ok());
        QCOMPARE(rowCount(m_database->filePath(), "AuthenticatedUserIsar"), 1);
        const AuthenticatedUserIsar first = *m_database->firstAuthenticatedUser().value;
        QCOMPARE(first.id, std::optional<qint64>(*id.value));
        QCOMPARE(first.username, std::optional<QString>("bert"));
    }

    void clearRemovesEveryUser() {
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QVERIFY(m_database->clearAuthenticatedUsers().ok());
        QVERIFY(!m_database->firstAuthenticatedUser().value);
        QVERIFY(!m_database->storedToken());
    }

    // The first put assigns an id to a default record. The second carries that id, so it must
    // update the same row, and the final count of 1 shows that no second row was added.
    void appDataPutAndReplace() {
        const auto id = m_database->putAppData(AppDataIsar{});
        QVERIFY(id.ok());
        AppDataIsar first = *m_database->firstAppData().value;
        QCOMPARE(first, (AppDataIsar{.id = *id.value}));
        first.isTnCAccepted = true;
        first.selectedRegionId = 3;
        first.selectedRetailChainId = 7;
        first.selectedStoreId = 11;
        QCOMPARE(*m_database->putAppData(first).value, *id.value);
        QVERIFY(reopen());
        QCOMPARE(*m_database->firstAppData().value, first);
        QCOMPARE(rowCount(m_database->filePath(), "AppDataIsar"), 1);
    }

    // The file is sound and one cell holds unreadable text, so opening succeeds and the fault
    // appears when the user is read. The read must fail with an error and not return a user with
    // an empty permission list.
    void damagedPermissionsFailTheRead() {
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        m_database.reset();
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "damage");
            raw.setDatabaseName(QDir(folder()).filePath(LocalDatabase::fileName));
            QVERIFY(raw.open());
            // The query is a temporary that ends with this statement, so it no longer holds the
            // connection when removeDatabase runs.
            QVERIFY(QSqlQuery(raw).exec("UPDATE AuthenticatedUserIsar SET permissions = '{oops'"));
        }
        QSqlDatabase::removeDatabase("damage");
        QVERIFY(reopen());
        const auto first = m_database->firstAuthenticatedUser();
        QVERIFY(!first.ok());
        QCOMPARE(first.error, QString("The stored permissions are damaged"));
        // The token column was not touched, yet no token is given out from a record that can't be
        // read as a whole.
        QVERIFY(!m_database->storedToken());
    }

    void keyFileIsPrivateAndMadeOnFirstProtect() {
        // Opening the database in init doesn't make a key, and neither does unprotect below; the
        // first protect call does. A new key made while decrypting could not match existing data
        // anyway.
        QVERIFY(!QFile::exists(keyFile()));
        QVERIFY(!m_protection->unprotect("KMV1-anything-long-enough-to-look-real"));
        QVERIFY(!QFile::exists(keyFile()));
        const auto protectedData = m_protection->protect("secret").value;
        QVERIFY(protectedData);
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther;
        QCOMPARE(QFile(keyFile()).permissions() & others, QFile::Permissions());
        // 32 bytes is the length of an AES-256 key.
        QCOMPARE(QFile(keyFile()).size(), 32);
        // A separate object on the same path can decrypt, so the key comes from the file and not
        // from the memory of the first object.
        const AesGcmDataProtection sameKey(keyFile());
        QCOMPARE(sameKey.unprotect(*protectedData), std::optional<QByteArray>("secret"));
        // The same text must encrypt differently each time. GCM needs a fresh nonce for each
        // message under one key, and a repeated one would show here as equal output.
        QVERIFY(*m_protection->protect("secret").value != *protectedData);
    }

    void keyFolderIsMadeForTheUserAlone() {
        const QString home = m_environment->home();
        // Two folder levels are missing here, and both must be created closed to others, not just
        // the innermost.
        const AesGcmDataProtection protection(home + "/keys/deeper/token.key");
        QVERIFY(protection.protect("secret").ok());
        for (const QString& made : {home + "/keys", home + "/keys/deeper"}) {
            QCOMPARE(QFile(made).permissions() & groupAndOtherPermissions, QFile::Permissions());
            QVERIFY(QFile(made).permissions() & QFile::ExeOwner);
        }
    }

    void exposedKeyFileIsReplaced_data() {
        QTest::addColumn<int>("opened"); // QFile::Permissions given to others as well
        QTest::newRow("readable by the group") << int(QFile::ReadGroup);
        QTest::newRow("readable by everyone") << int(QFile::ReadGroup | QFile::ReadOther);
        QTest::newRow("writable by the group") << int(QFile::WriteGroup);
    }

    // A key that others could read or change is no longer accepted, even though its bytes are
    // still right. Decryption stops at once, and the next protect call writes a new key with
    // private permissions.
    void exposedKeyFileIsReplaced() {
        QFETCH(int, opened);
        QVERIFY(m_database->putAuthenticatedUser(stored(sampleUser())).ok());
        QCOMPARE(m_database->storedToken(), std::optional<QString>(sampleToken));
        const QByteArray exposedKey = keyBytes();
        QVERIFY(QFile::setPermissions(keyFile(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::Permissions(opened)));

        QVERIFY(!m_database->storedToken());
        QCOMPARE(m_database->firstAuthenticatedUser().value->toEntity(*m_protection).token,
                 QString());
        const auto protectedData = m_protection->protect("next").value;
        QVERIFY(protectedData);
        QCOMPARE(QFile(keyFile()).permissions() & groupAndOtherPermissions, QFile::Permissions());
        QVERIFY(keyBytes() != exposedKey);
        QCOMPARE(m_protection->unprotect(*protectedData), std::optional<QByteArray>("next"));
        // The stored token was encrypted under the dropped key, so the new key can't recover it
        // and it still counts as absent.
        QVERIFY(!m_database->storedToken());
    }

    void damagedKeyFileIsReplaced() {
        QDir().mkpath(QFileInfo(keyFile()).absolutePath());
        QFile file(keyFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Five bytes where 32 are expected: the next protect call must replace the file instead of
        // using a key of the wrong length.
        file.write("short");
        file.close();
        const auto protectedData = m_protection->protect("secret").value;
        QVERIFY(protectedData);
        QCOMPARE(QFile(keyFile()).size(), 32);
        QCOMPARE(m_protection->unprotect(*protectedData), std::optional<QByteArray>("secret"));
    }

    void keyThatCannotBeMadeSaysWhatAndWhere_data() {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("error"); // %1: the key file, %2: its folder
        QTest::newRow("key path is a folder") << "key folder"
                                              << "The token key file %1 is a folder";
        QTest::newRow("configuration folder is a file")
            << "config file"
            << "The token key file %1 could not be made: %2 is not a folder";
        QTest::newRow("configuration folder is read-only")
            << "read-only config"
            << "The token key file %1 could not be made: Permission denied";
    }

    void keyThatCannotBeMadeSaysWhatAndWhere() {
        QFETCH(QString, obstacle);
        QFETCH(QString, error);
        const QString keyFolder = QFileInfo(keyFile()).absolutePath();
        if (obstacle == "key folder") {
            // Makes a folder at the very path where the key file belongs.
            QVERIFY(QDir().mkpath(keyFile()));
        } else if (obstacle == "config file") {
            QFile blocker(keyFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            // Root is not bound by permission bits, so the write would succeed and the expected
            // error would not occur.
            if (geteuid() == 0)
                QSKIP("root writes into any folder");
            QVERIFY(QDir().mkpath(keyFolder));
            // The owner may enter and list the folder but can't create a file in it.
            QVERIFY(QFile::setPermissions(keyFolder, QFile::ReadOwner | QFile::ExeOwner));
        }
        // Uses replace because %2 occurs in one row only; QString::arg warns when a text has no
        // marker left to fill.
        const QString expected = error.replace("%1", keyFile()).replace("%2", keyFolder);
        const auto protectedData = m_protection->protect("secret");
        QVERIFY(!protectedData.ok());
        QCOMPARE(protectedData.error, expected);
        // The same cause must come through the record conversion with its own prefix, and without
        // the token, since such messages may be shown or logged.
        const auto record = AuthenticatedUserIsar::fromEntity(sampleUser(), *m_protection);
        QVERIFY(!record.ok());
        QCOMPARE(record.error, "The login token could not be protected for storing: " + expected);
        QVERIFY(!record.error.contains(sampleToken));
    }

    void platformProtectionLivesInTheConfigFolder() {
        const QString configFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // Checked before createForPlatform is used, so the test doesn't create or change a key in
        // the real configuration folder of whoever runs it.
        QVERIFY(configFolder.startsWith(m_environment->home()));
        QCOMPARE(AesGcmDataProtection::defaultKeyFilePath(),
                 QDir(configFolder).filePath("token_protection.key"));
        const auto protection = DataProtection::createForPlatform();
        const auto protectedData = protection->protect("headless").value;
        QVERIFY(protectedData);
        QCOMPARE(protection->unprotect(*protectedData), std::optional<QByteArray>("headless"));
    }

    // Text is split at each single blank and empty pieces are kept: "a  b" gives a, an empty entry
    // and b. Null or empty text is the exception and gives an empty list, not a list with one
    // empty entry.
    void computePermissions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("absent") << QString() << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one") << "users.screen" << QStringList{"users.screen"};
        QTest::newRow("one blank") << "a b" << QStringList{"a", "b"};
        QTest::newRow("two blanks") << "a  b" << QStringList{"a", "", "b"};
        QTest::newRow("outer blanks") << " a " << QStringList{"", "a", ""};
    }

    void computePermissions() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(AuthenticatedUser::computePermissions(text), expected);
    }

    void userJsonAndTextForm() {
        AuthenticatedUser user = sampleUser();
        // Leaves one optional field unset, so the JSON has to show it as null and not leave the
        // key out.
        user.regionId.reset();
        const qint64 id = *m_database->putAuthenticatedUser(stored(user)).value;
        const AuthenticatedUser restored =
            m_database->firstAuthenticatedUser().value->toEntity(*m_protection);
        // The user as stored and read back: every key in field order, absent values as null.
        QCOMPARE(restored.toJson().toJsonText(),
                 QString(R"({"username":"anna","token":"%1","permissions":)"
                         R"(["regions.screen.lockToggle","users.screen"],"localId":%2,)"
                         R"("storeId":5,"retailChainId":2,"regionId":null})")
                     .arg(sampleToken)
                     .arg(id)
                     .toUtf8());
        const QString text = user.toString();
        QVERIFY(text.contains("anna") && text.contains("storeId: 5"));
        // The printed form may end up in logs, so it must not show the token. The next check looks
        // for the start of the token's middle part, which also catches a shortened token.
        QVERIFY(!text.contains(sampleToken));
        QVERIFY(!text.contains("c2VjcmV0"));
    }

    // The order of permissions counts: the same two entries swapped make a different user. Equal
    // users must also hash alike, or lookups in a QHash or QSet would miss them.
    void userEquality() {
        AuthenticatedUser reordered = sampleUser();
        reordered.permissions = {"users.screen", "regions.screen.lockToggle"};
        QVERIFY(sampleUser() == sampleUser());
        QVERIFY(!(reordered == sampleUser()));
        QCOMPARE(qHash(sampleUser()), qHash(sampleUser()));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLocalDatabase)
#include "tst_local_database.moc"
