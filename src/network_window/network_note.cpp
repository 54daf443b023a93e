#include "network_window/network_note.h"

#include "check/note_pdf.h"
#include "network_window/network_note_pictures.h"
#include "shared/utf8_path.h"

namespace gasline {

std::string saveNetworkNote(const std::string& utf8Path, const NetworkNoteContent& content) {
    std::vector<NotePicture> pictures;
    if (!content.scheme.isNull()) {
        pictures.push_back({std::string(kSchemePicture), content.scheme});
    }
    if (!content.profile.isNull()) {
        pictures.push_back({std::string(kProfilePicture), content.profile});
    }
    // Landscape: the tables of sections have a column for every result.
    const std::string reason = writeNotePdf({.title = QStringLiteral("Расчетная записка сети"),
                                             .html = networkNoteHtml(content).toStdString(),
                                             .orientation = QPageLayout::Landscape,
                                             .pictures = std::move(pictures)},
                                            pathFromUtf8(utf8Path));
    return reason.empty() ? std::string()
                          : "Не удалось сохранить расчетную записку сети в файл «" + utf8Path +
                                "»!\nПричина: " + reason + ".";
}

} // namespace gasline
