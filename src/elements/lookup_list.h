#pragma once

#include <QListWidget>

#include "shared/datum.h"

namespace gasline {

// A list used as a value table: told which line to select, read as the selected line's
// text. No selected line reads as the empty (Null) value.
class LookupList : public QListWidget {
    Q_OBJECT
public:
    LookupList(const QStringList& lines, QWidget* parent = nullptr);

    // Any index outside the lines (-1 included) leaves no line selected.
    void selectLine(int index);
    TData selectedText() const;
};

} // namespace gasline
