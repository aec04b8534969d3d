#pragma once
// The level rules the three exp tables share. Rows are taken in the order given and never sorted.
#include <cstdint>
#include <vector>

#include "src/data/Exceptions.h"

namespace Orvik::SharedModels::ExpTableRules {

inline constexpr const char* kNoElements = "Sequence contains no elements";

template <class Row>
void RequireRows(const std::vector<Row>& rows) {
    if (rows.empty()) throw InvalidOperationException(kNoElements);
}

// The level of the last row whose BaseExp the experience reaches.
template <class Row>
std::int32_t GetLevelFromExp(const std::vector<Row>& rows, std::int32_t exp) {
    RequireRows(rows);
    const Row* reached = nullptr;
    for (const auto& row : rows) {
        if (row.BaseExp <= exp) reached = &row;
    }
    if (reached == nullptr) throw InvalidOperationException(kNoElements);  // there is no level 0
    return reached->Level;
}

// The BaseExp of the first row of that level, or of the last row when no row has it.
template <class Row>
std::int32_t GetBaseExpFromLevel(const std::vector<Row>& rows, std::int32_t level) {
    RequireRows(rows);
    for (const auto& row : rows) {
        if (row.Level == level) return row.BaseExp;
    }
    return rows.back().BaseExp;
}

template <class Row>
std::int32_t GetMaxLevel(const std::vector<Row>& rows) {
    RequireRows(rows);
    return rows.back().Level;
}

// The first row of exactly that level; throws when there is none.
template <class Row>
const Row& RowOfLevel(const std::vector<Row>& rows, std::int32_t level) {
    for (const auto& row : rows) {
        if (row.Level == level) return row;
    }
    throw InvalidOperationException(kNoElements);
}

}  // namespace Orvik::SharedModels::ExpTableRules
