#pragma once

#include "core/data/repositories/data_repository_result.h"
#include "core/data/repositories/repository_support/answer_reading.h"
#include "core/foundation/utils/record_list_edits.h"
#include "core/shared/cubit.h"
#include "core/shared/cubit_contracts/editable_feature.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <optional>
#include <type_traits>
#include <utility>

// The holder of an administration page: one list of records on the back-end, the page's
// editing lock and the last error. List names the state's list member; Repository offers
// createOne, updateOne and deleteOne on one record and is built afresh for every call.
//
// Every operation sets the loading flag around its call, puts a failure's text into
// errorMessage with the list kept, and completes with true on success; a success keeps an
// earlier error. Each emit starts from the state current at that moment.
template <typename State, typename Repository, auto List>
class RecordListCubit : public Cubit<State>, public EditableFeature {
public:
    using Records = std::remove_cvref_t<decltype(std::declval<State&>().*List)>;
    using Record = typename Records::value_type;

    // The state's list, for the pages that show it.
    static constexpr auto listMember() { return List; }

    // Flips the editing lock; the permission check is the page's.
    void toggleEditing() {
        this->update([](State& state) { state.isEditingEnabled = !state.isEditingEnabled; });
    }
    // The initial state: no list, no error, the page locked again; answers still on their
    // way are dropped.
    void resetEditing() override { this->resetForTheNextUser(); }

    // The back-end's record is appended at the end.
    QCoro::Task<bool> createOne(Record record) {
        return writeRecord(
            [record]() -> QCoro::Task<DataRepositoryResult<Record>> {
                Repository repository;
                co_return co_await repository.createOne(record);
            },
            [](Records& records, const Record& stored) { records.append(stored); });
    }
    // The first record with the same id is replaced, in its place, by the back-end's record.
    QCoro::Task<bool> updateOne(Record record) {
        const auto id = record.id;
        return writeRecord(
            [record]() -> QCoro::Task<DataRepositoryResult<Record>> {
                Repository repository;
                co_return co_await repository.updateOne(record);
            },
            [id](Records& records, const Record& stored) {
                record_list::replaceFirstWithId(records, id, stored);
            });
    }

protected:
    explicit RecordListCubit(QObject* parent = nullptr)
        : Cubit<State>(State{}, parent) {}

    // The list the back-end gives replaces the list.
    template <typename Call>
    QCoro::Task<bool> fetchList(Call call) {
        return this->loadList(std::move(call), [this](State& state, Records records) {
            for (Record& record : records)
                record = kept(std::move(record));
            state.*List = std::move(records);
        });
    }

    // Every record with the same id is removed.
    QCoro::Task<bool> deleteRecord(Record record) {
        const auto id = record.id;
        return this->loadList(
            [record]() -> QCoro::Task<DataRepositoryResult<NoData>> {
                Repository repository;
                co_return co_await repository.deleteOne(record);
            },
            [id](State& state, auto) { record_list::removeAllWithId(state.*List, id); });
    }

    // A write whose 200 answer carried no record: the list is fetched again, so that the
    // page shows what the back-end stored (a new record's id is only known there).
    virtual QCoro::Task<bool> reloadList() = 0;
    // What of a record from the back-end the state keeps; all of it unless a holder says.
    virtual Record kept(Record record) const { return record; }

private:
    // A success without the stored record reloads the list; see reloadList. The lambdas
    // capture by reference only: see CODING_STYLE.md, "GCC 12 and co_await".
    template <typename Call, typename Apply>
    QCoro::Task<bool> writeRecord(Call call, Apply apply) {
        bool withoutRecord = false;
        const bool written = co_await this->loadList(
            [&call]() -> QCoro::Task<DataRepositoryResult<std::optional<Record>>> {
                const DataRepositoryResult<Record> answer = co_await call();
                co_return DataRepositoryResult<std::optional<Record>>{
                    .data = answer.isSuccess() ? std::optional(answer.data) : std::nullopt,
                    .message = answer.message};
            },
            [this, &withoutRecord, &apply](State& state, std::optional<Record> stored) {
                if (stored)
                    apply(state.*List, kept(std::move(*stored)));
                else
                    withoutRecord = true;
            });
        if (written && withoutRecord)
            co_await reloadList();
        co_return written;
    }
};
