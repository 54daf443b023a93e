#pragma once

#include "shared/platform.h"

#include <QGroupBox>
#include <string>

class QLineEdit;

namespace gasline::notes {

// Where the names notes are titled and signed with are kept between runs: shared by every
// note, as an engineer writes the notes of one object alike.
inline constexpr const char* kNoteObjectKey = "note/object";
inline constexpr const char* kNoteSectionKey = "note/section";
inline constexpr const char* kNoteCheckerKey = "note/checker";
inline constexpr const char* kNotePerformerKey = "note/performer";

// The names the calculation note is signed and titled with: the object, the section and who
// checks the calculation. They are kept between runs, as an engineer writes many notes for
// one object.
class NoteTitleGroup : public QGroupBox {
    Q_OBJECT
public:
    static inline const QString kObject = QStringLiteral("Объект");
    static inline const QString kSection = QStringLiteral("Участок");
    static inline const QString kChecker = QStringLiteral("Проверил");

    NoteTitleGroup(Preferences& preferences, QWidget* parent = nullptr);

    std::string object() const;
    std::string section() const;
    std::string checker() const;

private:
    QLineEdit* addField(const QString& caption, const char* key);

    Preferences& preferences_;
    QLineEdit* object_;
    QLineEdit* section_;
    QLineEdit* checker_;
};

} // namespace gasline::notes
