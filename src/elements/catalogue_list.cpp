#include "elements/catalogue_list.h"

#include <QSignalBlocker>

namespace gasline {
namespace {

const QString kOwn = QStringLiteral("own");
const QString kAsk = QStringLiteral("choose-own");

} // namespace

CatalogueList::CatalogueList(QWidget* parent) : QComboBox(parent) {
    addItem(kAskCaption, kAsk);
    connect(this, &QComboBox::currentIndexChanged, this, &CatalogueList::chosen);
}

void CatalogueList::addChoice(const QString& caption, const QVariant& data) {
    const QSignalBlocker blocker(this);
    const int own = findData(kOwn);
    insertItem(own >= 0 ? own : count() - 1, caption, data);
    setCurrentIndex(choice_);
}

void CatalogueList::showOwn(const QString& fileName, bool chosen) {
    const QSignalBlocker blocker(this);
    int own = findData(kOwn);
    if (fileName.isEmpty()) {
        if (own >= 0) {
            removeItem(own);
        }
        setCurrentIndex(0);
    } else {
        const QString caption = QStringLiteral("свой: ") + fileName;
        if (own < 0) {
            own = count() - 1;
            insertItem(own, caption, kOwn);
        } else {
            setItemText(own, caption);
        }
        setCurrentIndex(chosen ? own : 0);
    }
    choice_ = currentIndex();
}

bool CatalogueList::ownChosen() const {
    return currentData() == kOwn;
}

void CatalogueList::chosen(int index) {
    if (itemData(index) != kAsk) {
        choice_ = index;
        emit choiceChanged();
        return;
    }
    // The line only asks for a file: the list shows what is used until one is read.
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(choice_);
    }
    emit ownWanted();
}

} // namespace gasline
