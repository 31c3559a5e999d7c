#pragma once
// Drives the real main window offscreen, as a user would (clicks on its
// buttons and marks, typing in its edits), to each screen the manual shows,
// in the light look. Keeps a picture of each screen and the texts the window
// showed there (the results of the worked examples, the captions of the
// values, what each picture button says it does), so the manual shows what
// the program does and changes when the program changes.
#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace manual {

// A picture button as the window describes it.
struct BotaoDescrito {
    QString objeto;  // objectName
    QImage figura;   // its picture in the light look
    QString nome;    // accessible name
    QString dica;    // tooltip
};

struct Capturas {
    QHash<QString, QImage> fotos;    // by the name the manual uses
    QHash<QString, QString> textos;  // texts read off the window, by name
    QStringList valores_financiamento; // captions of the five values, PV to FV
    QStringList valores_investimento;
    std::vector<BotaoDescrito> botoes;      // the bottom bar, left to right
    std::vector<BotaoDescrito> menu;        // the side menu's pictures, top to bottom
    QStringList avisos_inicio;              // boxes of a start-up whose calculation workbook is damaged
    QStringList erros_internos;             // the box of a result the window cannot place (E02)
    // What saving and recovering said, by situation: "memorizadas",
    // "recuperadas", "eliminar", "sem_dados", "sem_simulacao".
    QHash<QString, QString> avisos_simulacoes;
};

// Throws std::runtime_error when a screen cannot be reached or a worked
// example is refused, with what went wrong.
Capturas Fotografa_Telas();

} // namespace manual
