#pragma once
// The Price × SAC comparison panel (Lay_Comparar): the loan's three inputs,
// the extra payments and what they lower, the summary of both systems with
// the sentence that compares them and the notes under it, the contract's costs (fees, IOF,
// insurance) over the chart of the instalments or of the balances, both
// schedules side by side and the note on rounding. It shows what it is given
// and reads its inputs; its controller (TelaComparar) calculates, refuses bad
// input, saves and exports.
#include "app/construcao.h"
#include "app/tela_base.h"
#include "calc/vencimentos.h"
#include "calc/comparacao.h"
#include "resources/workbooks/grafico_comparacao.h"

#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QScrollArea;
class QSplitter;
class QTableWidget;

namespace widgets {
class MoneyEdit;
}

namespace app {

class GraficoComparacao;
class ModeloComparacao;
class CaixaExtras;
class Retangulo;

class PainelComparar : public QWidget {
    Q_OBJECT
public:
    explicit PainelComparar(QWidget* parent = nullptr);
    ~PainelComparar() override;

    // The colours of a look.
    struct Tema {
        QRgb fundo;        // the panel
        QRgb linha_impar;  // first, third ... row
        QRgb linha_par;
        QRgb tabela_par;   // even months in the schedules (on the table's white)
        QRgb legenda;      // captions
        QRgb edit_fundo, edit_texto;
        workbooks::CoresGrafico grafico;
    };
    void Aplica_Tema(const Tema& tema);
    // The currency symbol beside the money edits and the chart's, and the
    // edits' decimals (the IOF's rates keep their own).
    void Aplica_Definicoes(const DefinicoesTela& definicoes);

    // The inputs as a SAC request: vPresente, vQtde, and the rate as typed
    // turned monthly (vJuros) with its annual equivalent.
    calc::Pedido Le_Entradas() const;
    // True when the three edits are empty (zero).
    bool Vazio() const;

    // The contract's dates as typed (dd/mm/aaaa), as saved with the screen,
    // their check, and the dates once checked.
    QString Texto_Data_Contrato() const;
    QString Texto_Primeiro_Vencimento() const;
    calc::Recusa_Datas Verifica_Datas() const;
    calc::Datas_Contrato Le_Datas() const;
    // Puts saved dates back (dd/mm/aaaa); a text that is not a date is
    // shown as it is and refused at the next calculation.
    void Define_Datas(const QString& contrato, const QString& primeiro);
    // The edit a refused date points at (null for none).
    QLineEdit* Edit_Data(calc::Campo_Data campo) const;

    // Shows a finished comparison (kept until the next one or Limpa_Resultados).
    void Mostra(calc::Comparacao comparacao);
    // Withdraws the results shown.
    void Limpa_Resultados();
    // The comparison shown, or null.
    const calc::Comparacao* Comparacao() const { return comparacao_.get(); }
    // Zeroes the edits and withdraws the results.
    void Limpa();

    // The extra payment typed in its three edits (amount in cents).
    calc::Amortizacao_Extra Le_Extra() const;
    // Adds a checked payment to the list, or takes out the one selected
    // there; both say so with extrasMudaram().
    void Inclui_Extra(const calc::Amortizacao_Extra& extra);
    void Exclui_Extra();
    // The list replaced by `extras` at once, without extrasMudaram().
    void Substitui_Extras(const std::vector<calc::Amortizacao_Extra>& extras);
    const std::vector<calc::Amortizacao_Extra>& Extras() const;
    calc::Modo_Extra Modo() const;
    CaixaExtras& Caixa_Extras() { return *caixa_; }

    // The contract's costs as typed (amounts in cents, rates in percent).
    calc::Custos_Contrato Le_Custos() const;
    // The edits of the costs, in the order the costs are checked: fees, daily
    // and additional IOF rates, insurance.
    std::array<widgets::MoneyEdit*, 4> Edits_Custos() const;
    // The edit a refused cost points at (null for none).
    widgets::MoneyEdit* Edit_Custo(calc::Campo_Custo campo) const;

    Retangulo* Ret_Comparar = nullptr;
    QLabel* lbTitulo_Cmp = nullptr;
    Retangulo *rtPresente_Cmp = nullptr, *rtQtde_Cmp = nullptr, *rtJuros_Cmp = nullptr;
    QLabel *lbPresente_Cmp = nullptr, *lbMoeda_Cmp = nullptr, *lbQtde_Cmp = nullptr, *lbJuros_Cmp = nullptr;
    widgets::MoneyEdit *edPresente_Cmp = nullptr, *edQtde_Cmp = nullptr, *edJuros_Cmp = nullptr;
    QRadioButton *Mes_Cmp = nullptr, *Ano_Cmp = nullptr;
    Retangulo *rtDataContrato_Cmp = nullptr, *rtPrimeiroVenc_Cmp = nullptr;
    QLabel *lbDataContrato_Cmp = nullptr, *lbPrimeiroVenc_Cmp = nullptr;
    QLineEdit *edDataContrato_Cmp = nullptr, *edPrimeiroVenc_Cmp = nullptr;
    QLabel* lbExtras_Cmp = nullptr;
    Retangulo *rtExtra_Cmp = nullptr, *rtExtraCada_Cmp = nullptr, *rtModo_Cmp = nullptr;
    QLabel *lbExtraMes_Cmp = nullptr, *lbExtraValor_Cmp = nullptr, *lbExtraCada_Cmp = nullptr;
    widgets::MoneyEdit *edExtraMes_Cmp = nullptr, *edExtraValor_Cmp = nullptr, *edExtraCada_Cmp = nullptr;
    QPushButton *btExtraIncluir_Cmp = nullptr, *btExtraExcluir_Cmp = nullptr;
    QTableWidget* tbExtras_Cmp = nullptr;
    QRadioButton *rbReduzPrazo_Cmp = nullptr, *rbReduzParcela_Cmp = nullptr;
    QLabel* lbCustos_Cmp = nullptr;
    Retangulo* rtCustos_Cmp = nullptr;
    QLabel *lbTarifa_Cmp = nullptr, *lbMoedaTarifa_Cmp = nullptr, *lbIOFDiario_Cmp = nullptr,
           *lbIOFAdicional_Cmp = nullptr, *lbSeguro_Cmp = nullptr, *lbMoedaSeguro_Cmp = nullptr;
    widgets::MoneyEdit *edTarifa_Cmp = nullptr, *edIOFDiario_Cmp = nullptr, *edIOFAdicional_Cmp = nullptr,
                       *edSeguro_Cmp = nullptr;
    QCheckBox *ckTarifaFinanciada_Cmp = nullptr, *ckIOF_Cmp = nullptr;
    QTableWidget* tbResumo_Cmp = nullptr;
    QLabel* lbComparacao_Cmp = nullptr;
    QLabel* lbAvisos_Cmp = nullptr;
    QRadioButton *rbParcelas_Cmp = nullptr, *rbSaldo_Cmp = nullptr;
    GraficoComparacao* grParcelas_Cmp = nullptr;
    QSplitter* spComparar_Cmp = nullptr;  // the inputs and results over the schedules
    QScrollArea* scTopo_Cmp = nullptr;
    QLabel* lbTabela_Cmp = nullptr;       // "Cronogramas (valores em R$)"
    QTableView* tbTabela_Cmp = nullptr;
    ModeloComparacao* Modelo_Cmp = nullptr;
    QLabel* lbNota_Cmp = nullptr;

signals:
    // Enter in one of the edits.
    void calcular();
    // A payment added or taken out, or the other choice of what they lower;
    // or a cost included or left out (its check box).
    void extrasMudaram();
    // A comparison shown, or the one shown withdrawn.
    void resultadosMudaram();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Monta_Entradas(QVBoxLayout* coluna);
    void Monta_Datas(QVBoxLayout* coluna);
    void Datas_Padrao();
    void Contrato_Editado();
    void Atualiza_Vencimentos_Extras();
    void Monta_Extras(QVBoxLayout* coluna);
    void Monta_Resumo(QVBoxLayout* coluna);
    void Monta_Custos(QVBoxLayout* coluna);
    void Custos_Padrao();
    QWidget* Monta_Grafico();
    void Preenche_Resumo();

    std::unique_ptr<calc::Comparacao> comparacao_;
    CaixaExtras* caixa_ = nullptr;  // the extra payments' box, whose controls the members above name
    QString moeda_ = QStringLiteral("R$");
    QDate contrato_;  // the signing date last read, which the first due date follows
};

} // namespace app
