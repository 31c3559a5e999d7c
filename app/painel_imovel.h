#pragma once
// The house-loan panel (Lay_Imovel, "Financiamento imobiliário"): the
// property, down payment and FGTS, term, annual interest, TR, the two
// insurances and the fee, the family's income and the share of it a charge
// may take, the contract's two dates; then Price and SAC side by side in the
// summary, the sentence on the income, the chart of both systems' monthly
// charges and the schedule of the system chosen. It shows what it is given
// and reads its inputs; its controller (TelaImovel) calculates, refuses bad
// input and saves.
//
// Every control is a public member named as the form names it, and carries
// that name as its objectName too.
#include "app/tela_base.h"
#include "calc/imovel.h"
#include "resources/workbooks/grafico_comparacao.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class QSplitter;
class QTableView;
class QTableWidget;

namespace widgets {
class MoneyEdit;
}

namespace app {

class CaixaExtras;
class GraficoImovel;
class ModeloImovel;
class Retangulo;

class PainelImovel : public QWidget {
    Q_OBJECT
public:
    explicit PainelImovel(QWidget* parent = nullptr);
    ~PainelImovel() override;

    struct Tema {
        QRgb fundo;
        QRgb linha_impar, linha_par;
        QRgb tabela_par;
        QRgb legenda;
        QRgb edit_fundo, edit_texto;
        workbooks::CoresGrafico grafico;
    };
    void Aplica_Tema(const Tema& tema);
    void Aplica_Definicoes(const DefinicoesTela& definicoes);

    // The request as typed (amounts in cents; a date that cannot be read is
    // an invalid QDate, which the checks refuse).
    calc::Dados_Imovel Le_Entradas() const;
    // The edits in the order the checks go through them; Edit() the one a
    // refusal points at.
    std::vector<widgets::MoneyEdit*> Edits() const;
    QWidget* Campo(calc::Campo_Imovel campo) const;

    void Mostra(calc::Financiamento_Imovel financiamento);
    void Limpa_Resultados();
    // Inputs back to their starting values (TR 0, share 30 %), results withdrawn.
    void Limpa();
    // The extra payments' box under the dates.
    CaixaExtras& Caixa_Extras() { return *caixa_; }
    const calc::Financiamento_Imovel* Financiamento() const { return financiamento_.get(); }
    bool Tem_Resultados() const { return financiamento_ != nullptr; }

    Retangulo* Ret_Imovel = nullptr;
    QLabel* lbTitulo_Imob = nullptr;
    widgets::MoneyEdit *edImovel_Imob = nullptr, *edEntrada_Imob = nullptr, *edFGTS_Imob = nullptr,
                       *edQtde_Imob = nullptr, *edJuros_Imob = nullptr, *edTR_Imob = nullptr,
                       *edMIP_Imob = nullptr, *edDFI_Imob = nullptr, *edTaxaAdm_Imob = nullptr,
                       *edRenda_Imob = nullptr, *edComprometimento_Imob = nullptr;
    QLineEdit *edContrato_Imob = nullptr, *edVencimento_Imob = nullptr;
    // The captions of the rows, in the inputs' order, and the currency labels.
    std::vector<QLabel*> legendas;
    std::vector<QLabel*> moedas;
    std::vector<Retangulo*> linhas;
    QTableWidget* tbResumo_Imob = nullptr;
    QLabel* lbRenda_Imob = nullptr;
    GraficoImovel* grEncargo_Imob = nullptr;
    QSplitter* spImovel_Imob = nullptr;  // the inputs and results over the schedule
    QScrollArea* scTopo_Imob = nullptr;
    QRadioButton *rbPrice_Imob = nullptr, *rbSAC_Imob = nullptr;
    QTableView* tbTabela_Imob = nullptr;
    ModeloImovel* Modelo_Imob = nullptr;

signals:
    // Enter in one of the inputs.
    void calcular();
    // Results shown, or the ones shown withdrawn.
    void resultadosMudaram();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Monta();
    QWidget* Monta_Entradas();
    void Atualiza_Vencimentos_Extras();
    QWidget* Monta_Resultados();
    void Rotulos_Resumo();
    void Mostra_Tabela();

    std::unique_ptr<calc::Financiamento_Imovel> financiamento_;
    CaixaExtras* caixa_ = nullptr;
    QString moeda_ = QStringLiteral("R$");
};

} // namespace app
