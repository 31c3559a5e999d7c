// The "À vista ou parcelado?" screen in the window: its panel in the content
// area and what its menu entry does. The panel does its own work (see
// painel_avista.h); the window shows it and lends it the bottom bar's back,
// clear and calculate buttons.
#include "app/painel_avista.h"
#include "app/retangulo.h"
#include "app/tela.h"

#include "calc/definicoes.h"
#include "widgets/image_button.h"

#include <QScrollArea>

namespace app {

void TpTela::Monta_Avista()
{
    Lay_Avista = new PainelAvista(dialogs_, this);
}

void TpTela::lbAvistaClick()
{
    Ocultar_Menu();
    Lay_Avista->show();
    rtAvista->setFill(QColor::fromRgba(calc::Cor_Destaque));
    ly_Botoes_Analise->hide();
    btAnalise->hide();
    ly_Botoes_Config->hide();
    // Of the calculator's group, only clearing and calculating serve here:
    // there is nothing to save or to list.
    ly_Salvar->show();
    btSalvar->hide();
    btLer->hide();
    setTag(Lay_Avista, 1);
    Lay_Avista->Limpa_Resultados();
}

} // namespace app
