#pragma once

#include "core/features/file_export/file_exchange_links.h"
#include "core/foundation/outcome.h"
#include "core/l10n/app_localizations.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QLatin1StringView>
#include <QObject>
#include <QPointer>
#include <QString>

// The encrypted ".kmv3" export and its two imports, and the imports of the oven's USB files,
// between file bytes and the editors' holders. An import that fails changes nothing and says
// why; the text never holds the password.
class FileExchange {
public:
    // A fixed English text, the same in every language.
    static constexpr QLatin1StringView importErrorText{
        "An error occurred while importing the data. "};
    // An oven's USB files are small; larger ones are not sent to the back-end.
    static constexpr qsizetype largestUsbFile = qsizetype(16) * 1024 * 1024;

    explicit FileExchange(FileExchangeLinks links);

    // The file of the recipes with their changes, the reference list and the oven settings,
    // as the editors hold them, collected at once and encrypted on a thread of the pool; the
    // result comes back on the event loop of the caller's thread. Every file written imports
    // back, since the editors hold nothing that an import refuses; the export fails, in the
    // words of texts (which live for the run), when the file would be larger than an import
    // reads, and when the configuration has no usable key.
    QCoro::Task<Outcome<QByteArray>> exportFile(const AppLocalizations& texts) const;

    // The imports read the file on a thread of the pool, under the bounds of the records
    // (file_import), and change the editors on the event loop of the caller's thread, or not at
    // all when a requester was given and is gone by then. A failure says why in the words of texts
    // after the fixed importErrorText, and changes nothing.

    // The file's recipes join the local changes as new recipes, nothing selected afterwards;
    // its menu rows, when it has any, replace the reference list. Its settings are not read.
    // Refused whole when the file holds neither recipes nor rows, when a record breaks a
    // bound, and when the recipe editor would then hold more recipes than the oven numbers.
    QCoro::Task<Outcome<void>> importRecipesFile(QByteArray file, const AppLocalizations& texts,
                                                 QPointer<QObject> requester = {}) const;
    // The file's settings replace the edited settings, keeping the loaded record's id and oven
    // id. Its recipes and menu rows are not read.
    QCoro::Task<Outcome<void>> importSettingsFile(QByteArray file, const AppLocalizations& texts,
                                                  QPointer<QObject> requester = {}) const;

    // The USB imports fail, logged, with why in words that never hold the password; when the
    // back-end refused the file or its password, its error answer is the failure's errorBody.

    // The back-end decodes the file; its rows become the reference list and its recipes new
    // local recipes, refused whole as the .kmv3 import refuses them. Nothing changes when
    // requester is gone by the time the answer comes.
    QCoro::Task<Outcome<void>> importUsbRecipesFile(QByteArray file, QString password,
                                                    QPointer<QObject> requester,
                                                    const AppLocalizations& texts) const;
    // The back-end decodes the file and the settings holder applies it. Every failure (a
    // refused password, an answer that cannot be read, no settings, none loaded to replace)
    // stays in the holder's error and fails the import, so that another password can be tried.
    QCoro::Task<Outcome<void>> importUsbSettingsFile(QByteArray file, QString password,
                                                     const AppLocalizations& texts) const;

private:
    FileExchangeLinks m_links;
};
