#pragma once

#include "core/Nullable.h"

#include <algorithm>
#include <functional>

// Searches in lists of records. A test is called with the record, and may be a flag or a method of it.

template <class Record, class Test>
std::shared_ptr<Record> FindRecord(const RecordList<Record>& records, Test test)
{
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return std::invoke(test, *record); });
    return found == records.end() ? nullptr : *found;
}

template <class Record, class Test>
RecordList<Record> FilterRecords(RecordList<Record> records, Test test)
{
    std::erase_if(records, [&](const auto& record) { return !std::invoke(test, *record); });
    return records;
}

template <class Record>
std::shared_ptr<Record> AppendRecord(RecordList<Record>& records, Record record)
{
    return records.emplace_back(std::make_shared<Record>(std::move(record)));
}

/// The record with that `index`; a new one is appended when there is none.
template <class Record>
std::shared_ptr<Record> FindOrAddRecord(RecordList<Record>& records, int index)
{
    const auto found = FindRecord(records, [&](const Record& record) { return record.index == index; });
    return found ? found : AppendRecord(records, Record{.index = index});
}
