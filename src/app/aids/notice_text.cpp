#include "app/aids/notice_text.h"

namespace velmora::aids {

std::string_view deadEndNotice(Language language) {
    return language == Language::English
               ? "No way out: R to restart, Backspace to undo"
               : "Plus aucune issue : R pour recommencer, Retour arri\xE8re pour annuler";
}

} // namespace velmora::aids
