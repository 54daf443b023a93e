/*
 * Shows three line edits, for the object, the section and the checker, in a form layout inside the
 * group box. Each edit is filled from `Preferences` under its key at construction and written back
 * on every user edit. The getters return the current text as UTF-8.
 */
#include "notes/note_title_group.h"

#include "elements/text.h"

#include <QFormLayout>
#include <QLineEdit>

namespace gasline::notes {

NoteTitleGroup::NoteTitleGroup(Preferences& preferences, QWidget* parent)
    : QGroupBox(QStringLiteral("Для расчетной записки"), parent), preferences_(preferences) {
    setAccessibleName(title());
    // The layout must exist before `addField`, which reaches it through `layout()`.
    new QFormLayout(this);
    object_ = addField(kObject, kNoteObjectKey);
    section_ = addField(kSection, kNoteSectionKey);
    checker_ = addField(kChecker, kNoteCheckerKey);
}

QLineEdit* NoteTitleGroup::addField(const QString& caption, const char* key) {
    // A key never written gives an empty field.
    auto* field = new QLineEdit(toQString(preferences_.read(key).value_or("")), this);
    field->setAccessibleName(caption);
    static_cast<QFormLayout*>(layout())->addRow(caption, field);
    // Kept as typed, so that a name is there on the next run whether or not a note was written.
    connect(field, &QLineEdit::textEdited, this,
            [this, key](const QString& text) { preferences_.write(key, toUtf8(text)); });
    return field;
}

std::string NoteTitleGroup::object() const {
    return toUtf8(object_->text());
}

std::string NoteTitleGroup::section() const {
    return toUtf8(section_->text());
}

std::string NoteTitleGroup::checker() const {
    return toUtf8(checker_->text());
}

} // namespace gasline::notes
