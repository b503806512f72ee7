// The Qt front end on the offscreen platform: from the F2 key on the board to
// the new board drawn, the time a player sees the board change.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <chrono>

#include "board/Game.h"
#include "board/Pictures.h"
#include "board/frmZandrio.h"
#include "forms/Runtime.h"
#include "forms/qt/FrontEnd.h"

namespace {

// Notes when a widget is sent a paint event. The filter runs before the widget's own handler, but
// the benchmark reads the flag only after processEvents returns, when that painting is done.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    // False lets the event go on to the widget, which still has to draw.
    return false;
  }
};

// Lets the window become the active one again, as it is for a player between
// two keys; under a window manager that takes a round trip through it.
bool settleActive(forms::qt::FrontEnd& fe, forms::Form& board) {
  return QTest::qWaitFor(
      [&] { return fe.windowOf(board) != nullptr && fe.windowOf(board)->isActiveWindow(); }, 5000);
}

void BM_NewGameKeyToNewBoardDrawn(benchmark::State& state) {
  forms::qt::FrontEnd fe{
      {.program = zandrio::pictures::programIcon(), .help = zandrio::pictures::helpIcon()}};
  forms::Runtime rt(fe, forms::ClockKind::Virtual);
  fe.attach(rt);
  zandrio::Game game(rt);
  zandrio::frmZandrio board(game);
  game.w.frmZandrio = &board;
  game.m.intPlayersInTurn = 1;
  game.m.intPlayersWithoutSetter = 1;
  game.m.intPlayersWithSetter = 2;
  game.m.intCurrentPlayer = 1;
  rt.dispatch([&] { board.show(); });
  if (!settleActive(fe, board)) {
    state.SkipWithError("the board never became the active window");
    return;
  }
  double worst = 0;
  for ([[maybe_unused]] auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(fe.windowOf(board), Qt::Key_F2);
    const PaintWatch watch(fe.clientOf(board));
    for (long spins = 0; !watch.painted; ++spins) {
      if (spins > 10'000'000) {
        state.SkipWithError("the new board was never drawn");
        return;
      }
      QCoreApplication::processEvents();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    if (!settleActive(fe, board)) {
      state.SkipWithError("the new board never became the active window");
      return;
    }
  }
  state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_NewGameKeyToNewBoardDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Both variables must be set before QApplication is constructed, which reads them; values the
  // caller has already set are kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_FONT_DPI")) qputenv("QT_FONT_DPI", "96");
  QApplication app(argc, argv);
  // QApplication has by now removed the options it knows from argv, and this removes the benchmark
  // library's own; anything left over ends the run with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
