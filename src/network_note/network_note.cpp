#include "network_note/network_note.h"

#include "network_note/network_note_pictures.h"
#include "shared/utf8_path.h"

namespace gasline {

notes::NotePdfOutcome saveNetworkNote(const std::string& utf8Path, const NetworkNoteContent& content,
                                      const notes::NoteProgress& progress) {
    std::vector<notes::NotePicture> pictures;
    if (!content.scheme.isNull()) {
        pictures.push_back({std::string(kSchemePicture), content.scheme});
    }
    if (!content.profile.isNull()) {
        pictures.push_back({std::string(kProfilePicture), content.profile});
    }
    // Landscape: the tables of sections have a column for every result.
    notes::NotePdfOutcome outcome = notes::writeNotePdf(
        {.title = QStringLiteral("Расчетная записка сети"),
         .compose = [&content](notes::NoteDocument& note) { composeNetworkNote(note, content); },
         .orientation = QPageLayout::Landscape,
         .pictures = std::move(pictures),
         .rowCount =
             2 * content.result.sections.size() + content.result.ends.size() + content.consumers.size()},
        pathFromUtf8(utf8Path), progress);
    if (!outcome.saved && !outcome.cancelled) {
        outcome.failure = "Не удалось сохранить расчетную записку сети в файл «" + utf8Path +
                          "»!\nПричина: " + outcome.failure + ".";
    }
    return outcome;
}

} // namespace gasline
