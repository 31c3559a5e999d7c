#include "app/tela.h"

namespace app {

// The saved-calculation screens fill these in.
void TpTela::Confirma_Gravacao() { }
void TpTela::Confirma_Recuperacao() { }

} // namespace app
