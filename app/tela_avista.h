#pragma once
// The "À vista ou parcelado?" screen: its panel (PainelAvista, which
// calculates and refuses by itself), and saving and recovering its inputs
// ("QUANTIVO_AVS.DAT" or "<nome>_AVS.DAT"). It has no report and no
// buttons of its own.
#include "app/tela_base.h"

#include <QObject>

namespace app {

class PainelAvista;

class TelaAvista : public QObject, public TelaBase {
    Q_OBJECT
public:
    // The panel is built as a child of `janela`.
    TelaAvista(ServicosTela& servicos, QWidget* janela);

    QWidget* Painel() const override;
    MenuTela Menu() const override;

    void Abre(const AberturaTela& abertura) override;
    void Calcula() override;
    void Limpa() override;
    void Retira_Resultados() override;
    bool Tem_Resultados() const override;
    void Aplica_Definicoes(const DefinicoesTela& definicoes) override;
    void Aplica_Tema(const TemaTela& tema) override;

    QString Sufixo_Arquivo() const override;
    QList<storage::ChaveTela> Chaves() const override;
    bool Le_Textos() override;
    void Grava(storage::SecaoTela& secao) const override;
    QString Recupera(const storage::LeituraTela& leitura) override;

    PainelAvista* Painel_Avista() const { return painel_; }

private:
    PainelAvista* painel_ = nullptr;
};

} // namespace app
