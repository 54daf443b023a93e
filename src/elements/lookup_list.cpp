#include "elements/lookup_list.h"

#include "elements/text.h"

namespace gasline {

LookupList::LookupList(const QStringList& lines, QWidget* parent) : QListWidget(parent) {
    addItems(lines);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void LookupList::selectLine(int index) {
    if (index >= 0 && index < count()) {
        setCurrentRow(index);
        return;
    }
    clearSelection();
    setCurrentRow(-1);
}

TData LookupList::selectedText() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty()) {
        return TData::null();
    }
    return TData::string(toUtf8(selected.first()->text()));
}

} // namespace gasline
