#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/locale.h"

namespace hw::mSorting {

using Index = std::ptrdiff_t;

enum class CompareMode { Text, Ordinal };

// An array with any lower bound: element lowerBound is elements[0]; the upper bound is one below
// the lower bound when it holds nothing.
template <class T>
struct BoundedArray {
    std::span<T> elements;
    Index lowerBound = 0;

    Index UpperBound() const { return lowerBound + static_cast<Index>(elements.size()) - 1; }
    T& operator[](Index i) const { return elements[static_cast<std::size_t>(i - lowerBound)]; }
};

// -1, 0 or +1. Text: the locale's case-insensitive collation. Ordinal: byte codes, prefix first.
int CompareTexts(std::string_view x, std::string_view y, CompareMode mode, const ILocale& locale);

// What decides the order of two elements: each yields its text through keyOf.
template <class T, class KeyOf>
struct SortRule {
    int order;  // +1 ascending, -1 descending
    CompareMode mode;
    const ILocale& locale;
    KeyOf keyOf;

    // Equal texts never belong after each other, which keeps both sorts stable.
    bool BelongsAfter(const T& x, const T& y) const {
        return CompareTexts(keyOf(x), keyOf(y), mode, locale) == order;
    }
};

template <class T, class KeyOf>
void InsertionSort(const BoundedArray<T>& a, Index first, Index last,
                   const SortRule<T, KeyOf>& rule) {
    for (Index i = first + 1; i <= last; ++i) {
        T t = std::move(a[i]);
        Index j = i - 1;
        while (j >= first && rule.BelongsAfter(a[j], t)) {
            a[j + 1] = std::move(a[j]);
            --j;
        }
        a[j + 1] = std::move(t);
    }
}

template <class T, class KeyOf>
void MergeRuns(const BoundedArray<T>& a, Index first, Index middle, Index last,
               const SortRule<T, KeyOf>& rule) {
    // temp[n] holds element first + n.
    std::vector<T> temp;
    temp.reserve(static_cast<std::size_t>(last - first + 1));
    for (Index n = first; n <= last; ++n) {
        temp.push_back(std::move(a[n]));
    }
    const auto at = [&](Index n) -> T& { return temp[static_cast<std::size_t>(n - first)]; };
    Index i = first;
    Index j = middle + 1;
    Index k = first;
    while (i <= middle && j <= last) {
        if (rule.BelongsAfter(at(i), at(j))) {
            a[k] = std::move(at(j));
            ++j;
        } else {
            a[k] = std::move(at(i));
            ++i;
        }
        ++k;
    }
    for (; i <= middle; ++i, ++k) {
        a[k] = std::move(at(i));
    }
    for (; j <= last; ++j, ++k) {
        a[k] = std::move(at(j));
    }
}

template <class T, class KeyOf>
void MergeSort(const BoundedArray<T>& a, Index first, Index last, const SortRule<T, KeyOf>& rule) {
    if (last <= first) {
        return;
    }
    // Rounded down, not toward zero: with negative indices (first + last) / 2 can equal last, and
    // the range would then split into itself for ever.
    const Index middle = first + (last - first) / 2;
    MergeSort(a, first, middle, rule);
    MergeSort(a, middle + 1, last, rule);
    MergeRuns(a, first, middle, last, rule);
}

// Sorts any elements in place by the text keyOf gives for each, moving each element with it.
template <class T, class KeyOf>
void SortBy(const BoundedArray<T>& a, bool ascending, bool caseSensitive, const ILocale& locale,
            KeyOf keyOf) {
    const Index lb = a.lowerBound;
    const Index ub = a.UpperBound();
    if (ub == lb) {
        return;
    }
    const SortRule<T, KeyOf> rule{ascending ? 1 : -1,
                                  caseSensitive ? CompareMode::Ordinal : CompareMode::Text, locale,
                                  std::move(keyOf)};
    if (ub - lb > 60) {
        MergeSort(a, lb, ub, rule);
    } else {
        InsertionSort(a, lb, ub, rule);
    }
}

// Sorts texts in place: 61 or fewer by insertion, 62 or more by merging; stable either way.
void SortStrings(const BoundedArray<std::string>& array, bool ascending, bool caseSensitive,
                 const ILocale& locale);

}  // namespace hw::mSorting
