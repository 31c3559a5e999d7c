#pragma once
// The "Financiamento imobiliário" screen: its panel (PainelImovel), the
// calculation through calc/imovel with the refusals and the focus on the
// field to correct, its report (both schedules), the CSV, and saving and
// recovering its inputs ("QUANTIVO_IMO.DAT" or "<nome>_IMO.DAT").
#include "app/tela_base.h"

#include <QObject>

namespace app {

class PainelImovel;

class TelaImovel : public QObject, public TelaBase {
    Q_OBJECT
public:
    // The panel is built as a child of `janela`.
    TelaImovel(ServicosTela& servicos, QWidget* janela);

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

    PainelImovel* Painel_Imovel() const { return painel_; }

    // The CSV of both schedules (Ctrl+E), enabled only with a result.
    widgets::ImageButton* btCSV_Imob = nullptr;

private:
    void btCSVClick();

    ServicosTela& servicos_;
    PainelImovel* painel_ = nullptr;
    QString moeda_ = QStringLiteral("R$"); // the currency symbol of the settings
};

} // namespace app
