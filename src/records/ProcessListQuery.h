#pragma once
#include <QDate>
#include <QString>

// What the paged process list of DatabaseManager (DatabaseProcessPages.cpp) is asked for: the
// processes stored on the days from..to (local dates; an invalid date leaves that end open),
// all of them or those of one erase type, newest first.
struct ProcessListFilter {
    QDate from;
    QDate to;
    QString processType;       // "" every type, else the stored code ("0" traces ... "4" scheduler)
};

// Where a page ends: the next page starts after this row. Empty (recordedAt "") before the
// first page.
struct ProcessPageKey {
    QString recordedAt;        // "yyyy-MM-dd hh:mm:ss"
    QString processId;
    bool isStart() const { return recordedAt.isEmpty(); }
};

// The days on which processes were stored, first and last (invalid when none is stored).
struct ProcessDateSpan {
    QDate first;
    QDate last;
};
