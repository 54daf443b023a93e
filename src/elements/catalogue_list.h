#pragma once

#include <QComboBox>

namespace gasline {

// A list of pipe catalogues that ends with a line asking for a design office's own file.
// Choosing that line asks for the file and keeps the earlier choice until one is read; a file
// read is then shown as a line of its own, "свой: FILE", just above the asking line.
class CatalogueList : public QComboBox {
    Q_OBJECT
public:
    static inline const QString kAskCaption = QStringLiteral("свой каталог из файла…");

    explicit CatalogueList(QWidget* parent = nullptr);

    // A built-in choice, added above the own file's line.
    void addChoice(const QString& caption, const QVariant& data);
    // Shows the own file's line under `fileName` (an empty name takes it away) and chooses it
    // or the first line; no signal is sent.
    void showOwn(const QString& fileName, bool chosen);
    bool ownChosen() const;

signals:
    // A line other than the asking one was chosen.
    void choiceChanged();
    // The engineer asked for a file of his own.
    void ownWanted();

private:
    void chosen(int index);

    int choice_ = 0; // the line chosen before the asking line
};

} // namespace gasline
