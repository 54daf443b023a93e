#pragma once

#include "engineering/code_check.h"

#include <QTableWidget>

namespace gasline {

// The sizes of the material's series, each checked as the section is; the page's size and
// the smallest passing size stand out by colour and by their mark.
class CheckSizeTable : public QTableWidget {
    Q_OBJECT
public:
    static inline const QColor kPageSizeColour{166, 202, 240};
    static inline const QColor kSmallestPassingColour{192, 220, 192};

    explicit CheckSizeTable(QWidget* parent = nullptr);

    void showSizes(const CodeCheckResult& result);
    void clearSizes();
};

} // namespace gasline
