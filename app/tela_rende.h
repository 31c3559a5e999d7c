#pragma once
// The "Quanto rende de verdade?" screen: its panel (PainelRende, which
// calculates and refuses by itself), the indices remembered between runs
// (storage/indices_rende.h), and saving and recovering its inputs
// ("QUANTIVO_REN.DAT" or "<nome>_REN.DAT"), its report, and the CSV of its
// months (btCSV_Rende, Ctrl+E while it shows).
#include "app/tela_base.h"

#include <QObject>

#include <array>
#include <optional>

namespace app {

class PainelRende;

class TelaRende : public QObject, public TelaBase {
    Q_OBJECT
public:
    // The panel is built as a child of `janela`.
    TelaRende(ServicosTela& servicos, QWidget* janela);

    QWidget* Painel() const override;
    MenuTela Menu() const override;
    bool Ocupa_Area() const override { return true; }
    std::vector<BotaoTela> Botoes() const override;

    void Abre(const AberturaTela& abertura) override;
    void Fecha() override;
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

    PainelRende* Painel_Rende() const { return painel_; }
    widgets::ImageButton* btCSV_Rende = nullptr;

private:
    void btCSV_RendeClick();
    // The indices typed, into the data folder's file; and back, once.
    void Guarda_Indices() const;
    void Le_Indices();

    ServicosTela& servicos_;
    PainelRende* painel_ = nullptr;
    bool indices_lidos_ = false;
    // The indices last written, so a calculation with the same ones writes nothing.
    mutable std::optional<std::array<double, 4>> indices_gravados_;
    QString moeda_ = QStringLiteral("R$"); // the currency symbol of the settings
};

} // namespace app
