#pragma once
// The "À vista ou parcelado?" panel: the cash price, the instalment plan
// (count, value, whether the first is paid at purchase) and what the buyer's
// money earns; after a calculation the plan's monthly and yearly rate, the
// instalments' value today at that yield and the verdict. It reads its
// controls, asks calc/avista for the answer and writes its labels; a refusal
// goes to the dialog service, with the focus on the edit to correct.
//
// Every control is a public member named as the form names it, and carries
// that name as its objectName too.
#include "app/tela_base.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

namespace widgets {
class DialogService;
class MoneyEdit;
} // namespace widgets

namespace app {

class Retangulo;

class PainelAvista : public QWidget {
    Q_OBJECT
public:
    PainelAvista(widgets::DialogService& dialogs, QWidget* parent = nullptr);

    // The calculator button and Enter in an edit: checks the inputs, then
    // shows the results, or refuses with a message and shows none.
    void Calcula();
    // Every edit back to zero (the clear button); the check box and the rate
    // unit stay as they are.
    void Limpa_Entradas();
    // Hides the results: any change of the inputs withdraws them.
    void Limpa_Resultados();
    // True while the results show.
    bool Tem_Resultados() const { return com_resultados_; }
    // The settings' decimals and currency symbol.
    void Aplica_Definicoes(const DefinicoesTela& definicoes);
    // The look: the panel's fill, the rows', the captions' and results'
    // colours and the edits' background and text.
    void Aplica_Tema(bool escuro, const QColor& linha_impar, const QColor& linha_par, QRgb legenda, QRgb resultado,
                     QRgb edit_fundo, QRgb edit_texto);

    Retangulo* Ret_Avista = nullptr;
    QLabel* lbTitulo_Avista = nullptr;
    Retangulo *rtPreco_Avista = nullptr, *rtQtde_Avista = nullptr, *rtParcela_Avista = nullptr,
              *rtEntrada_Avista = nullptr, *rtRendimento_Avista = nullptr, *rtRes_Taxa_Avista = nullptr,
              *rtRes_TaxaAno_Avista = nullptr, *rtRes_ValorHoje_Avista = nullptr;
    QLabel *lbPreco_Avista = nullptr, *lbMoedaPreco_Avista = nullptr, *lbQtde_Avista = nullptr,
           *lbParcela_Avista = nullptr, *lbMoedaParcela_Avista = nullptr, *lbRendimento_Avista = nullptr;
    widgets::MoneyEdit *edPreco_Avista = nullptr, *edQtde_Avista = nullptr, *edParcela_Avista = nullptr,
                       *edRendimento_Avista = nullptr;
    QCheckBox* ckEntrada_Avista = nullptr;
    QWidget* lyRendimento_Avista = nullptr;
    QRadioButton *Mes_Avista = nullptr, *Ano_Avista = nullptr;
    QButtonGroup* pAvista = nullptr;
    // Results: the captions (suffix "p") and the values.
    QLabel *lRes_Taxa_Avistap = nullptr, *lRes_Taxa_Avista = nullptr, *lRes_TaxaAno_Avistap = nullptr,
           *lRes_TaxaAno_Avista = nullptr, *lRes_ValorHoje_Avistap = nullptr, *lRes_ValorHoje_Avista = nullptr;
    Retangulo* rtVeredito_Avista = nullptr;
    QLabel* lRes_Veredito_Avista = nullptr;

signals:
    // Results shown, or the ones shown withdrawn.
    void resultadosMudaram();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Monta();
    void Liga_Eventos();

    widgets::DialogService& dialogs_;
    bool com_resultados_ = false;
};

} // namespace app
