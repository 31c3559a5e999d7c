#pragma once
// The manual's text, in Brazilian Portuguese, for a person who has never
// computed a financing: what each calculator answers, which values to mark,
// a worked example of each, the report, the settings and looks, and what
// each message means. Pictures and numbers come from the window (Capturas),
// the messages from the program's checks (Mensagens).
#include "fotos.h"
#include "mensagens.h"
#include "pagina.h"

#include <vector>

class QTextDocument;

namespace manual {

// Fills `doc` with the manual. `capitulos` gives the page of each chapter for
// the contents; pass what Capitulos() found on the previous layout (empty the
// first time).
void Monta_Manual(QTextDocument& doc, const Capturas& c, const std::vector<GrupoMensagens>& mensagens,
                  const std::vector<Capitulo>& capitulos);

} // namespace manual
