#pragma once
// The report button timed to the preview's first painted page, as the
// benchmarks of the analysis panel measure it.
#include "app/tela.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

namespace bench {

// Presses the report button, waits for `pintada` (set by the preview's
// pagesPainted) and records the time as the iteration's; an error when no
// page came within 5 s.
inline void Mede_Primeira_Pagina(benchmark::State& state, app::TpTela& tela, bool& pintada)
{
    pintada = false;
    QElapsedTimer relogio;
    relogio.start();
    tela.btAnaliseClick();
    while (!pintada && relogio.elapsed() < 5000)
        QCoreApplication::processEvents();
    state.SetIterationTime(relogio.nsecsElapsed() / 1e9);
    if (!pintada)
        state.SkipWithError("no page painted");
}

} // namespace bench
