#pragma once
// The "Quanto rende de verdade?" panel: the plan (initial amount, monthly
// deposit, start and redemption dates or the months between them), the
// indices the user types, and up to four products with their rates and
// custody fees; after a calculation the summary of each product, the sentence
// naming the one that leaves most in hand, a table of the months of one
// product and a chart of every product's net amount month by month. It reads
// its controls, asks calc/rende for the answer and writes its tables; a
// refusal goes to the dialog service, with the focus on the field to correct.
//
// Every control is a public member named as the form names it, and carries
// that name as its objectName too.
#include "app/tela_base.h"
#include "calc/rende.h"

#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QTableView;
class QTableWidget;

namespace widgets {
class DialogService;
class MoneyEdit;
} // namespace widgets

namespace app {

class ModeloMesesRende;

class GraficoRende;
class Retangulo;

class PainelRende : public QWidget {
    Q_OBJECT
public:
    PainelRende(widgets::DialogService& dialogs, QWidget* parent = nullptr);

    // The calculate button and Enter: checks the inputs, then shows the
    // results, or refuses with a message and shows none.
    void Calcula();
    // The amounts, the products and their rates back to zero, the dates to
    // today and a year from today; the indices stay (they are remembered).
    void Limpa_Entradas();
    // Hides the results: any change of the inputs withdraws them.
    void Limpa_Resultados();
    bool Tem_Resultados() const { return resultado_.has_value(); }
    // The result shown (with Tem_Resultados()).
    const calc::Resultado_Rende& Resultado() const { return *resultado_; }
    // The inputs of the result shown (with Tem_Resultados()).
    const calc::Entrada_Rende& Entrada_Calculada() const { return entrada_; }
    // What the inputs hold now (amounts in cents).
    calc::Entrada_Rende Entrada() const;
    // Reads what the edits show as numbers; false, with the focus on the
    // first edit that cannot be read, when one cannot.
    bool Le_Textos();

    // Product `i` (0..3) chosen in its combo, which turns its rate and
    // custody edits on or off (poupança has neither).
    void Escolhe_Produto(int i, calc::Produto_Rende tipo);
    // The months in `edMeses_Rende`, the redemption date following.
    void Poe_Meses(int meses);

    void Aplica_Definicoes(const DefinicoesTela& definicoes);
    void Aplica_Tema(const TemaTela& tema);

    Retangulo* Ret_Rende = nullptr;
    QLabel* lbTitulo_Rende = nullptr;
    QLabel *lbInicial_Rende = nullptr, *lbMoedaInicial_Rende = nullptr, *lbAporte_Rende = nullptr,
           *lbMoedaAporte_Rende = nullptr, *lbInicio_Rende = nullptr, *lbFim_Rende = nullptr,
           *lbMeses_Rende = nullptr, *lbCDI_Rende = nullptr, *lbSelic_Rende = nullptr, *lbTR_Rende = nullptr,
           *lbIPCA_Rende = nullptr, *lbProdutos_Rende = nullptr, *lbTaxas_Rende = nullptr,
           *lbCustodias_Rende = nullptr;
    widgets::MoneyEdit *edInicial_Rende = nullptr, *edAporte_Rende = nullptr, *edMeses_Rende = nullptr,
                       *edCDI_Rende = nullptr, *edSelic_Rende = nullptr, *edTR_Rende = nullptr,
                       *edIPCA_Rende = nullptr;
    QDateEdit *edInicio_Rende = nullptr, *edFim_Rende = nullptr;
    std::array<QComboBox*, calc::kProdutos_Rende> cbProduto_Rende{};
    std::array<widgets::MoneyEdit*, calc::kProdutos_Rende> edTaxa_Rende{};
    std::array<widgets::MoneyEdit*, calc::kProdutos_Rende> edCustodia_Rende{};
    std::vector<Retangulo*> linhas_Rende; // the input rows, odd and even in turn
    QTableWidget* tbResumo_Rende = nullptr;
    QLabel* lRes_Frase_Rende = nullptr;
    Retangulo* rtFrase_Rende = nullptr;
    QLabel* lbMeses_Tabela_Rende = nullptr;
    QComboBox* cbMeses_Rende = nullptr; // which product the table of months shows
    QTableView* tbMeses_Rende = nullptr;
    ModeloMesesRende* Modelo_Meses_Rende = nullptr;
    GraficoRende* grGrafico_Rende = nullptr;

signals:
    // Results shown, or the ones shown withdrawn.
    void resultadosMudaram();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Monta();
    void Monta_Resultados(QWidget* lado);
    void Liga_Eventos();
    void Mostra_Resultados();
    void Mostra_Meses();
    void Titulos_Meses();
    void Fim_Mudou();
    void Inicio_Mudou();
    QWidget* Campo(calc::Campo_Rende campo, int produto) const;
    std::vector<widgets::MoneyEdit*> Edits() const;

    widgets::DialogService& dialogs_;
    std::optional<calc::Resultado_Rende> resultado_;
    calc::Entrada_Rende entrada_;
    QString moeda_ = QStringLiteral("R$");
    int casas_ = 2;
    bool sincronizando_ = false;
};

} // namespace app
