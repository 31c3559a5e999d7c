#pragma once
// The Price × SAC comparison screen: its panel (PainelComparar), calculating
// both schedules, refusing bad input, its report, the CSV export (btCSV,
// Ctrl+E), and saving and recovering its inputs, extra payments and costs
// ("QUANTIVO_CMP.DAT" or "<nome>_CMP.DAT").
#include "app/tela_base.h"

#include <QObject>

namespace app {

class PainelComparar;

class TelaComparar : public QObject, public TelaBase {
    Q_OBJECT
public:
    // The panel is built as a child of `janela`.
    TelaComparar(ServicosTela& servicos, QWidget* janela);
    ~TelaComparar() override;

    QWidget* Painel() const override;
    MenuTela Menu() const override;
    bool Ocupa_Area() const override { return true; }
    std::vector<BotaoTela> Botoes() const override;

    void Abre(const AberturaTela& abertura) override;
    void Calcula() override;
    void Limpa() override;
    void Retira_Resultados() override;
    bool Tem_Resultados() const override;
    void Aplica_Definicoes(const DefinicoesTela& definicoes) override;
    void Aplica_Tema(const TemaTela& tema) override;

    bool Tem_Relatorio() const override { return true; }
    RelatorioTela Monta_Relatorio(OficinaRelatorio& oficina) override;
    QString Nome_Exportacao() const override;

    QString Sufixo_Arquivo() const override;
    QList<storage::ChaveTela> Chaves() const override;
    bool Le_Textos() override;
    void Grava(storage::SecaoTela& secao) const override;
    QString Recupera(const storage::LeituraTela& leitura) override;

    PainelComparar* Painel_Comparar() const { return painel_; }
    widgets::ImageButton* btCSV = nullptr;

private:
    // The extra payment typed joins the list when it fits the loan typed.
    void Inclui_Extra();
    void btCSVClick();

    ServicosTela& servicos_;
    PainelComparar* painel_ = nullptr;
};

} // namespace app
