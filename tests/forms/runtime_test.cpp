// The forms runtime's own rules, on a small window made for the purpose.

#include "forms/Runtime.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "forms/Form.h"
#include "tests/support/Headless.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace forms;

// Drives a small window of controls both as code would and as a person would, and checks the forms
// runtime by what its handlers record. Sample wires those handlers to counters, and the fixture
// owns one Sample on the simulated runtime, where rt.advance and rt.stall move the time. The
// window tests mostly follow one path: show or load the window, act through set... or user...
// calls, then read counters, focus and control state. Message boxes are answered by a script given
// to the host beforehand. The later tests need no window for text, numbers and random values,
// while the folder and file lists get a window of their own over a temporary folder.
struct Controls : ControlSet {
  explicit Controls(Form& f) : ControlSet(f) {}
  // Declared ahead of the controls that name it as parent, so it is already constructed when they
  // take its address.
  Frame fraBox{*this, {.name = u"fraBox", .at = {0, 3000, 3000, 1000}}};
  Label lblTitle{*this, {.name = u"lblTitle", .at = {120, 120, 2000, 300}, .caption = u"Hola"}};
  TextBox txtName{*this, {.name = u"txtName", .at = {120, 600, 2000, 300}, .maxLength = 5, .tabIndex = 1}};
  TextBox txtInFrame{*this, {.name = u"txtInFrame", .parent = &fraBox, .at = {0, 0, 100, 100}}};
  // First in tab order although declared after txtName, so a test can tell tab order from order of
  // declaration.
  CommandButton cmdGo{*this,
                      {.name = u"cmdGo", .at = {120, 1000, 900, 300}, .caption = u"OK", .tabIndex = 0}};
  CheckBox chkSeen{*this,
                   {.name = u"chkSeen", .at = {120, 1400, 900, 300}, .caption = u"VISIBLE", .value = 1}};
  // Option buttons group by container: these three sit on the window and share one selection,
  // while optInFrame has the frame to itself and keeps its own. That is why both groups can start
  // with a selected button.
  OptionButton optA{*this, {.name = u"optA", .at = {120, 1800, 900, 300}, .caption = u"A", .value = true}};
  OptionButton optB{*this, {.name = u"optB", .at = {1200, 1800, 900, 300}, .caption = u"B"}};
  OptionButton optC{*this, {.name = u"optC", .at = {2300, 1800, 900, 300}, .caption = u"C"}};
  OptionButton optInFrame{
      *this, {.name = u"optInFrame", .parent = &fraBox, .at = {0, 200, 100, 100}, .value = true}};
  Shape shpEdge{*this, {.name = u"shpEdge", .at = {0, 2400, 3000, 500}}};
  Shape shpInFrame{*this, {.name = u"shpInFrame", .parent = &fraBox, .at = {0, 400, 500, 500}}};
  Timer tmrFast{*this, {.name = u"tmrFast", .interval = 10}};
  // Off by design, so a test chooses the moment its 400 ms begin to count, whereas tmrFast ticks
  // as soon as the window is up.
  Timer tmrSlow{*this, {.name = u"tmrSlow", .interval = 400, .enabled = false}};
  MenuItem mnuMenu{*this, {.name = u"mnuMenu", .caption = u"Menu"}};
  MenuItem mnuNew{*this,
                  {.name = u"mnuNew", .parent = &mnuMenu, .caption = u"Nuevo", .shortcut = Shortcut::F2}};
};

// The window under test. Its counters are plain members of the object and not control properties,
// so they go on adding up across unloads; a test that needs a fresh count must take the difference
// itself.
class Sample : public FormOf<Controls> {
 public:
  explicit Sample(Runtime& rt) : FormOf(rt, {.name = u"Sample", .caption = u"SAMPLE", .clientWidth = 4000}) {}

  int loads = 0;
  int fastTicks = 0;
  int slowTicks = 0;
  int goClicks = 0;
  int seenClicks = 0;
  int menuClicks = 0;
  int keyPresses = 0;
  int formMoves = 0;
  // The runtime's time at each slow tick, for tests that check when ticks fall and not just how
  // many there were.
  std::vector<std::int64_t> slowAt;
  String remembered;  // a window variable: survives unloads
  // An extra step that a test runs inside the click of cmdGo, such as opening a box or unloading
  // the window. It may stay empty: the handler tests it first, because calling an empty
  // std::function throws.
  std::function<void()> onGo;
  // Gets the key by reference and may change it: 0 drops the key, another code replaces it.
  std::function<void(std::int16_t&)> filter;

 protected:
  // Gives the controls their usual handlers. A test may assign another handler over one of these,
  // and then the counter here no longer moves unless the new handler bumps it.
  void wire() override {
    c().tmrFast.onTimer = [this] { ++fastTicks; };
    c().tmrSlow.onTimer = [this] {
      ++slowTicks;
      slowAt.push_back(runtime().now());
    };
    c().cmdGo.onClick = [this] {
      ++goClicks;
      if (onGo) onGo();
    };
    c().chkSeen.onClick = [this] { ++seenClicks; };
    c().mnuNew.onClick = [this] { ++menuClicks; };
    c().txtName.onKeyPress = [this](std::int16_t& k) {
      // Counted before the filter runs, so a key that the filter drops is counted too.
      ++keyPresses;
      if (filter) filter(k);
    };
  }
  void Form_Load() override { ++loads; }
  void Form_MouseMove() override { ++formMoves; }
};

class RuntimeTest : public testsupport::Headless {
 protected:
  // Built after the base class that provides rt, and destroyed before it, so the window never
  // outlives its runtime.
  Sample w{rt};
};

TEST_F(RuntimeTest, UnloadKeepsWindowVariablesAndLoadRestoresDesignState) {
  w.show();
  ASSERT_TRUE(w.isShown());
  EXPECT_EQ(w.loads, 1);
  // Two controls and the window itself are moved away from their design values, so that the reload
  // has something to restore at each level.
  w.c().lblTitle.setCaption(u"cambiado");
  w.c().chkSeen.setValue(0);
  w.setCaption(u"otro");
  w.remembered = u"sigo aquí";
  w.unload();
  EXPECT_FALSE(w.isLoaded());
  w.show();
  EXPECT_EQ(w.loads, 2);
  EXPECT_EQ(w.c().lblTitle.caption(), u"Hola");
  EXPECT_EQ(w.c().chkSeen.value(), 1);
  EXPECT_EQ(w.caption(), u"SAMPLE");
  EXPECT_EQ(w.remembered, u"sigo aquí");
}

TEST_F(RuntimeTest, TouchingAPropertyLoadsWithoutShowing) {
  // Reaching the controls through c() is enough to load the window, so this check has to come
  // before the first use of c().
  EXPECT_FALSE(w.isLoaded());
  EXPECT_EQ(w.c().txtName.text(), u"");
  EXPECT_TRUE(w.isLoaded());
  EXPECT_FALSE(w.isShown());
  EXPECT_EQ(w.loads, 1);
  w.unload();
  // A property of the window itself loads it just as one of its controls does: loads goes from 1
  // to 2 without a show().
  w.setPicture(Picture());
  EXPECT_TRUE(w.isLoaded());
  EXPECT_EQ(w.loads, 2);
}

TEST_F(RuntimeTest, OpeningFocusesFirstInTabOrder) {
  w.show();
  EXPECT_EQ(w.activeControl(), &w.c().cmdGo);
  w.c().txtName.setFocus();
  EXPECT_TRUE(w.c().txtName.hasFocus());
  w.c().lblTitle.setFocus();  // labels take no focus
  EXPECT_TRUE(w.c().txtName.hasFocus());
}

TEST_F(RuntimeTest, TabStopsOnceInAGroupOfOptionButtonsAtItsSelectedOne) {
  w.show();
  auto& c = w.c();
  int clicks = 0;
  for (OptionButton* o : {&c.optA, &c.optB, &c.optC, &c.optInFrame}) o->onClick = [&clicks] { ++clicks; };
  // The steps build on each other: each starts from the focus and the selection that the one
  // before left, so adding, removing or moving one changes the meaning of those after it.
  struct Step {
    const char* what;
    std::function<void()> before;
    bool forward;
    Control* to;
  };
  // In tab order: cmdGo, txtName, then in layout order txtInFrame, chkSeen, the group optA/optB/optC
  // (optA selected) and optInFrame, the only one of the frame's group.
  const Step steps[] = {
      {"from the first stop", {}, true, &c.txtName},
      {"into the frame", {}, true, &c.txtInFrame},
      {"the check box", {}, true, &c.chkSeen},
      {"into the group, at its selected button", {}, true, &c.optA},
      {"out of it at once: another container, another group", {}, true, &c.optInFrame},
      {"round to the first", {}, true, &c.cmdGo},
      {"Shift+Tab round to the last", {}, false, &c.optInFrame},
      {"back into the group at its selected button", [&] { c.optC.setValue(true); }, false, &c.optC},
      {"and out of it", {}, false, &c.chkSeen},
      {"none selected: its first in tab order", [&] { c.optC.setValue(false); }, true, &c.optA},
      {"from a button that is not the entry, the group's next stop", [&] { c.optB.setFocus(); }, true,
       &c.optInFrame},
      {"the selected one cannot take the focus: the first that can",
       [&] {
         // The focus is on optInFrame at this point, so Shift+Tab comes to the group from behind.
         // With optB disabled and optA hidden, optC is the one button left to take it.
         c.optB.setValue(true);
         c.optB.setEnabled(false);
         c.optA.setVisible(false);
       },
       false, &c.optC},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.before) s.before();
    // Read after before(), because selecting a button from code runs its click handler; taken
    // earlier, the step's own preparation would look like a click made by Tab.
    const int clicksBefore = clicks;
    const std::vector<bool> values = {c.optA.value(), c.optB.value(), c.optC.value()};
    ASSERT_TRUE(w.userTab(s.forward));
    EXPECT_EQ(w.activeControl(), s.to) << toUtf8(w.activeControl()->name());
    EXPECT_EQ(clicks, clicksBefore) << "Tab selects nothing";
    EXPECT_EQ((std::vector<bool>{c.optA.value(), c.optB.value(), c.optC.value()}), values);
  }

  w.setEnabled(false);
  EXPECT_FALSE(w.userTab(true));
}

TEST_F(RuntimeTest, AWindowOpeningOntoAGroupFocusesItsSelectedButton) {
  auto& c = w.c();  // loaded, not shown
  // With the four earlier stops disabled, the group comes first in tab order. The list type is
  // spelled out because pointers to different control classes give the loop no common type to
  // deduce.
  for (Control* before : std::initializer_list<Control*>{&c.cmdGo, &c.txtName, &c.txtInFrame, &c.chkSeen})
    before->setEnabled(false);
  // optB is not the first of its group, so the focus landing on it shows that the selection
  // decides and not the position.
  c.optB.setValue(true);
  w.show();
  EXPECT_EQ(w.activeControl(), &c.optB);
  EXPECT_TRUE(c.optB.value());
  EXPECT_FALSE(c.optA.value());
}

TEST_F(RuntimeTest, TimersTickAtTheirPeriodAlsoWhileDisabled) {
  w.show();
  w.setEnabled(false);
  // With a period of 10 ms, 95 ms holds the ticks at 10, 20 and so on up to 90, which makes nine;
  // the 5 ms that follow reach the tenth at 100.
  rt.advance(95);
  EXPECT_EQ(w.fastTicks, 9);
  rt.advance(5);
  EXPECT_EQ(w.fastTicks, 10);
  EXPECT_EQ(w.slowTicks, 0);  // off at design
}

TEST_F(RuntimeTest, ATimerSwitchedOnCountsItsPeriodAnew) {
  w.show();
  rt.advance(150);
  w.c().tmrSlow.setEnabled(true);
  // Switched on at 150, the timer is due at 550: still silent at 549, it ticks one millisecond
  // later. Had the count begun when the window opened, the tick would have come at 400.
  rt.advance(399);
  EXPECT_EQ(w.slowTicks, 0);
  rt.advance(1);
  EXPECT_EQ(w.slowTicks, 1);
  w.c().tmrSlow.setEnabled(false);
  rt.advance(1000);
  EXPECT_EQ(w.slowTicks, 1);
  // Switching on again while on does not restart the count.
  w.c().tmrSlow.setEnabled(true);
  // On since 1550 and asked again at 1850, the timer ticks at 1950; a count begun anew would have
  // lasted until 2250.
  rt.advance(300);
  w.c().tmrSlow.setEnabled(true);
  rt.advance(100);
  EXPECT_EQ(w.slowTicks, 2);
}

TEST_F(RuntimeTest, ALateTickQueuesNoBurst) {
  w.show();
  w.c().tmrSlow.setEnabled(true);
  // stall moves the time without running a timer, and runDue then runs what has fallen due. The
  // five missed periods give a single tick at 2000, and the next one comes a full 400 ms later, at
  // 2400.
  rt.stall(2000);  // the process was busy for five periods
  rt.runDue();
  EXPECT_EQ(w.slowTicks, 1);
  rt.advance(399);
  EXPECT_EQ(w.slowTicks, 1);
  rt.advance(1);
  EXPECT_EQ(w.slowTicks, 2);
}

// --- message boxes and timers ---------------------------------------------------

TEST_F(RuntimeTest, WhileItsBoxIsOpenATimerIsNotEnteredAgainAndTheOthersTick) {
  w.show();
  rt.advance(5);
  w.c().tmrSlow.setEnabled(true);  // due at 405, 805, ...
  int fastWhileOpen = 0;
  std::size_t slowWhileOpen = 0;
  // This step runs while the box is open, inside msgBox, so its advance is nested in the one that
  // brought the slow tick at 405. The time goes to 1405, and the fast timer ticks at 410, 420 and
  // so on up to 1400, a hundred times.
  host.answer(MsgResult::Ok, [&] {
    const int before = w.fastTicks;
    rt.advance(1000);  // the person reads the box for a second
    fastWhileOpen = w.fastTicks - before;
    slowWhileOpen = w.slowAt.size();
  });
  // The time is noted before the box opens, so the entry shows when the tick began. Only the first
  // tick opens a box, since only one answer is scripted.
  w.c().tmrSlow.onTimer = [this] {
    w.slowAt.push_back(rt.now());
    if (w.slowAt.size() == 1) rt.msgBox(u"Espere");
  };

  rt.advance(400);
  EXPECT_EQ(fastWhileOpen, 100);
  EXPECT_EQ(slowWhileOpen, 1u);
  EXPECT_EQ(rt.now(), 1405);
  // Due twice while its box was open, it ticks once at once, then keeps its cadence.
  rt.advance(0);
  // The new period counts from the late tick at 1405, so the next is at 1805 and not on the old
  // series of 1205 and 1605.
  rt.advance(400);
  EXPECT_EQ(w.slowAt, (std::vector<std::int64_t>{405, 1405, 1805}));
}

TEST_F(RuntimeTest, WhileABoxOpenedByAClickWaitsEveryTimerTicks) {
  w.show();
  // Here the box is opened from a click and no timer's handler is in progress, so nothing holds
  // the fast timer back: 100 ms give its full ten ticks.
  w.onGo = [this] { rt.msgBox(u"Hola"); };
  int fastWhileOpen = 0;
  host.answer(MsgResult::Ok, [&] {
    const int before = w.fastTicks;
    rt.advance(100);
    fastWhileOpen = w.fastTicks - before;
  });
  ASSERT_TRUE(w.c().cmdGo.userClick());
  EXPECT_EQ(fastWhileOpen, 10);
  EXPECT_EQ(w.goClicks, 1);
}

TEST_F(RuntimeTest, UnloadStopsTimersEvenFromTheirOwnTick) {
  w.show();
  // Without the unload, the 100 ms below would hold ten ticks; the count of one shows that none
  // follows the tick that closed the window.
  w.c().tmrFast.onTimer = [this] {
    ++w.fastTicks;
    w.unload();
  };
  rt.advance(100);
  EXPECT_EQ(w.fastTicks, 1);
  EXPECT_FALSE(w.isLoaded());
}

TEST_F(RuntimeTest, UnloadAndShowInOneHandlerGivesAFreshWindowAndKeepsTheProgram) {
  w.show();
  // Between the two calls the program has no window at all. That moment must not count as its last
  // window closing, which is what host.ended checks below.
  w.onGo = [this] {
    w.unload();
    w.show();
  };
  w.c().chkSeen.setValue(0);
  ASSERT_TRUE(w.c().cmdGo.userClick());
  EXPECT_TRUE(w.isShown());
  EXPECT_EQ(w.loads, 2);
  EXPECT_EQ(w.c().chkSeen.value(), 1);
  EXPECT_FALSE(host.ended);
}

TEST_F(RuntimeTest, ClosingTheLastWindowEndsTheProgram) {
  w.show();
  EXPECT_TRUE(w.userClose());
  EXPECT_TRUE(host.ended);
  EXPECT_TRUE(rt.ended());
}

TEST_F(RuntimeTest, DisabledControlOrWindowTakesNoInput) {
  w.show();
  w.c().cmdGo.setEnabled(false);
  EXPECT_FALSE(w.c().cmdGo.userClick());
  w.c().cmdGo.setEnabled(true);
  w.setEnabled(false);
  EXPECT_FALSE(w.c().cmdGo.userClick());
  EXPECT_FALSE(w.c().txtName.userType(u"a"));
  EXPECT_FALSE(w.c().mnuNew.userClick());
  EXPECT_FALSE(w.userMouseMove());
  EXPECT_FALSE(w.userClose());
  EXPECT_TRUE(w.isShown());
  w.setEnabled(true);
  w.c().fraBox.setEnabled(false);  // a disabled frame disables what it holds
  EXPECT_FALSE(w.c().txtInFrame.userType(u"a"));
  w.c().cmdGo.setVisible(false);
  EXPECT_FALSE(w.c().cmdGo.userClick());
  // The refused calls returned false; the counters show in addition that no handler ran on the
  // way.
  EXPECT_EQ(w.goClicks, 0);
  EXPECT_EQ(w.keyPresses, 0);
  EXPECT_EQ(w.menuClicks, 0);
  EXPECT_EQ(w.formMoves, 0);
  // The item itself was enabled all along, so this click shows that the earlier refusal came from
  // the disabled window. The disabled frame does not matter to it.
  EXPECT_TRUE(w.c().mnuNew.userClick());
  EXPECT_EQ(w.menuClicks, 1);
}

TEST_F(RuntimeTest, ADoubleClickIsAClickThenTheDoubleClick) {
  w.show();
  std::vector<std::string> seen;
  auto& box = w.c().txtName;
  auto& label = w.c().lblTitle;
  box.onClick = [&] { seen.emplace_back("box click"); };
  box.onDblClick = [&] { seen.emplace_back("box double click"); };
  label.onClick = [&] { seen.emplace_back("label click"); };
  label.onDblClick = [&] { seen.emplace_back("label double click"); };

  ASSERT_TRUE(box.userDblClick());
  EXPECT_TRUE(box.hasFocus());
  ASSERT_TRUE(label.userDblClick());
  EXPECT_EQ(seen,
            (std::vector<std::string>{"box click", "box double click", "label click", "label double click"}));

  // The front end gives the click of the first press on its own, then the second press.
  seen.clear();
  ASSERT_TRUE(box.userSecondClick());
  ASSERT_TRUE(label.userSecondClick());
  EXPECT_EQ(seen, (std::vector<std::string>{"box double click", "label double click"}));

  // A click that disables the box leaves the second press nothing to reach.
  seen.clear();
  box.onClick = [&] {
    seen.emplace_back("box click");
    box.setEnabled(false);
  };
  // True, because the first press reached the box and ran its click, although the second found it
  // disabled. The same call again meets a disabled box from the start and returns false.
  EXPECT_TRUE(box.userDblClick());
  EXPECT_FALSE(box.userDblClick());
  EXPECT_EQ(seen, std::vector<std::string>{"box click"});

  // Nor does a click that closes the window; the control it was on outlives the whole double click.
  seen.clear();
  label.onClick = [&] {
    seen.emplace_back("label click");
    w.unload();
  };
  EXPECT_TRUE(label.userDblClick());
  EXPECT_EQ(seen, std::vector<std::string>{"label click"});
}

TEST_F(RuntimeTest, WindowNotShownTakesNoInput) {
  EXPECT_FALSE(w.c().cmdGo.userClick());  // loaded by the property, not shown
  EXPECT_EQ(w.goClicks, 0);
}

TEST_F(RuntimeTest, KeyPressCanReplaceOrDropTheKey) {
  w.show();
  w.filter = [](std::int16_t& k) {
    if (k == u'x') k = 0;                                // dropped
    if (k == u'a') k = static_cast<std::int16_t>(u'A');  // replaced
  };
  w.c().txtName.userType(u"axb");
  EXPECT_EQ(w.c().txtName.text(), u"Ab");
  EXPECT_EQ(w.keyPresses, 3);
  // The window opened with the focus on cmdGo, so it was the typing that brought it to the box.
  EXPECT_TRUE(w.c().txtName.hasFocus());
}

TEST_F(RuntimeTest, TextBoxEditing) {
  w.show();
  auto& t = w.c().txtName;
  t.userType(u"abcdefg");  // at most 5
  EXPECT_EQ(t.text(), u"abcde");
  t.userKey(8);
  EXPECT_EQ(t.text(), u"abcd");
  t.userKey(13);  // a one-line box takes no line end
  EXPECT_EQ(t.text(), u"abcd");
  // With the caret at the start, Delete takes the character after it, so "abcd" becomes "bcd"; a
  // backspace there has nothing to take.
  t.userSetCaret(0);
  t.userDelete();
  EXPECT_EQ(t.text(), u"bcd");
  t.userKey(8);  // nothing before the caret
  EXPECT_EQ(t.text(), u"bcd");
  // Three characters are in the box and five are allowed, so just the first two of the four go in,
  // at the caret.
  t.userPaste(u"?!?!");  // pasting skips the key filter but not the length
  EXPECT_EQ(t.text(), u"?!bcd");
  // Seven characters in a box of five: the limit holds for typing and pasting, but not for text
  // set from code.
  t.setText(u"secreto");
  t.setPasswordChar(u'•');
  EXPECT_EQ(t.displayText(), u"•••••••");
  EXPECT_EQ(t.text(), u"secreto");
}

TEST_F(RuntimeTest, CheckBoxAndOptionButtonSetFromCodeRunClick) {
  w.show();
  w.c().chkSeen.setValue(0);
  // Code that sets a value runs the click handler as a person's click does, but only when the
  // value changes. A handler that sets values of other controls can therefore set off their
  // handlers too.
  EXPECT_EQ(w.seenClicks, 1);
  w.c().chkSeen.setValue(0);  // no change, no click
  EXPECT_EQ(w.seenClicks, 1);
  w.c().chkSeen.userClick();
  EXPECT_EQ(w.c().chkSeen.value(), 1);
  EXPECT_EQ(w.seenClicks, 2);

  int bClicks = 0;
  w.c().optB.onClick = [&] { ++bClicks; };
  w.c().optB.setValue(true);
  EXPECT_EQ(bClicks, 1);
  // Selecting optB cleared optA, its neighbour on the window.
  EXPECT_FALSE(w.c().optA.value());
  EXPECT_TRUE(w.c().optInFrame.value());  // another container, another group
  w.c().optB.userClick();                 // clicked again while selected
  EXPECT_EQ(bClicks, 2);
}

TEST_F(RuntimeTest, ThePointerOverADisabledControlRaisesNothingAndAShapeCountsAsTheWindow) {
  w.show();
  auto& c = w.c();
  std::vector<String> moved;
  c.lblTitle.onMouseMove = [&] { moved.emplace_back(u"lblTitle"); };
  c.txtName.onMouseMove = [&] { moved.emplace_back(u"txtName"); };
  c.cmdGo.onMouseMove = [&] { moved.emplace_back(u"cmdGo"); };
  struct Step {
    const char* what;
    std::function<void()> before;
    Control* over;
    const char16_t* raised;  // whose MouseMove ran: u"" the window's, nullptr nothing
  };
  // What a step disables stays disabled for the rest of the table, so the last two steps rely on
  // the frame that the one before them turned off.
  const Step steps[] = {
      {"an enabled label", {}, &c.lblTitle, u"lblTitle"},
      {"an enabled text box", {}, &c.txtName, u"txtName"},
      {"an enabled button", {}, &c.cmdGo, u"cmdGo"},
      {"an option button has no pointer event", {}, &c.optA, nullptr},
      {"a shape", {}, &c.shpEdge, u""},
      {"a shape in a frame", {}, &c.shpInFrame, u""},
      {"a frame", {}, &c.fraBox, u""},
      {"a disabled label", [&] { c.lblTitle.setEnabled(false); }, &c.lblTitle, nullptr},
      {"a disabled text box", [&] { c.txtName.setEnabled(false); }, &c.txtName, nullptr},
      {"a disabled button", [&] { c.cmdGo.setEnabled(false); }, &c.cmdGo, nullptr},
      {"a disabled frame", [&] { c.fraBox.setEnabled(false); }, &c.fraBox, nullptr},
      {"a shape in a disabled frame", {}, &c.shpInFrame, nullptr},
      {"a box in a disabled frame", {}, &c.txtInFrame, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.before) s.before();
    moved.clear();
    const int formMovesBefore = w.formMoves;
    // The result tells whether a handler ran, be it the control's or the window's.
    EXPECT_EQ(w.userMouseMove(*s.over), s.raised != nullptr);
    if (s.raised != nullptr && *s.raised == u'\0') {
      EXPECT_EQ(w.formMoves, formMovesBefore + 1);
      EXPECT_TRUE(moved.empty());
    } else {
      // Outside the shapes and the frame, the window must hear nothing: a disabled control, or one
      // without a pointer event, does not pass the movement on to what lies behind it.
      EXPECT_EQ(w.formMoves, formMovesBefore);
      EXPECT_EQ(moved, s.raised != nullptr ? std::vector<String>{s.raised} : std::vector<String>{});
    }
  }
}

TEST_F(RuntimeTest, ArrowKeysOnAnOptionButtonSelectTheNextOfItsGroup) {
  w.show();
  auto& c = w.c();
  std::vector<String> clicks;
  for (OptionButton* o : {&c.optA, &c.optB, &c.optC, &c.optInFrame})
    o->onClick = [&clicks, o] { clicks.emplace_back(o->name()); };
  struct Step {
    OptionButton* from;
    bool next;
    OptionButton* to;
  };
  c.optA.setFocus();
  // Three steps forward go round from optC to optA, and one step back goes round the other way.
  // Each begins where the last ended, which leaves optC selected for the checks below.
  for (const Step& s : {Step{&c.optA, true, &c.optB}, Step{&c.optB, true, &c.optC},
                        Step{&c.optC, true, &c.optA}, Step{&c.optA, false, &c.optC}}) {
    SCOPED_TRACE(toUtf8(s.from->name()));
    clicks.clear();
    ASSERT_TRUE(s.from->userArrowKey(s.next));
    EXPECT_TRUE(s.to->hasFocus());
    EXPECT_TRUE(s.to->value());
    EXPECT_FALSE(s.from->value());
    EXPECT_EQ(clicks, std::vector<String>{s.to->name()});
    EXPECT_TRUE(c.optInFrame.value()) << "another container, another group";
  }

  // One that takes no input is passed over; alone in its group, a button stays.
  c.optA.setEnabled(false);
  clicks.clear();
  // From optC the next would be optA, round the end, but it is disabled, so the selection goes on
  // to optB.
  ASSERT_TRUE(c.optC.userArrowKey(true));
  EXPECT_TRUE(c.optB.value());
  c.optInFrame.setFocus();
  ASSERT_TRUE(c.optInFrame.userArrowKey(true));
  EXPECT_TRUE(c.optInFrame.hasFocus());
  // Just optB is listed: the arrow key on the lone optInFrame was accepted, yet it ran no click
  // there.
  EXPECT_EQ(clicks, std::vector<String>{u"optB"});
  c.optB.setEnabled(false);
  EXPECT_FALSE(c.optB.userArrowKey(true));
}

TEST_F(RuntimeTest, MessageBoxesAreScriptedAndCarryTheTitle) {
  // The answer has to be given before the box opens, because msgBox returns it within the same
  // call.
  host.answer(MsgResult::Yes);
  EXPECT_EQ(rt.msgBox(u"¿Está seguro?", MsgButtons::YesNo, MsgIcon::Question), MsgResult::Yes);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, u"ZANDRIO");
  EXPECT_EQ(host.boxes[0].icon, MsgIcon::Question);
  // A box nobody scripted is caught (the fixture fails on it; here it is taken back).
  rt.msgBox(u"sorpresa");
  EXPECT_EQ(host.unexpected.size(), 1u);
  host.unexpected.clear();
}

TEST_F(RuntimeTest, EndingAtOnceStopsEverything) {
  w.show();
  rt.end();
  // A second would hold a hundred fast ticks; after end() not one comes.
  rt.advance(1000);
  EXPECT_EQ(w.fastTicks, 0);
  EXPECT_TRUE(host.ended);
}

TEST_F(RuntimeTest, PicturesFailAsErrorsAndEmptyPathGivesNone) {
  auto none = rt.loadPicture(u"");
  // No path is not an error: the result holds a value, and that value is an empty picture. A file
  // that cannot be read holds no value, so a caller checks for the value first and for emptiness
  // second.
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
  EXPECT_FALSE(rt.loadPicture(u"/no/such/picture.jpg").has_value());
}

TEST_F(RuntimeTest, OnlyChangedControlsAreReported) {
  w.show();
  auto* set = w.controlSet();
  // Clears what loading and showing may have marked, so that only the changes below are seen.
  set->clearChanged();
  w.c().lblTitle.setCaption(u"Hola");  // same value
  EXPECT_TRUE(set->changed().empty());
  w.c().lblTitle.setCaption(u"Adiós");
  w.c().lblTitle.setForeColor(RGB(255, 0, 0));
  // Two properties of one control changed, so it is listed once, with both reasons joined in its
  // flags.
  ASSERT_EQ(set->changed().size(), 1u);
  EXPECT_EQ(w.c().lblTitle.changes(), change::Text | change::Colour);
}

// --- text and numbers -----------------------------------------------------------

TEST(TextTest, LeadingNumber) {
  // Leading spaces are skipped and reading stops at the first character that cannot belong to the
  // number, so "3 amigos" gives 3; with no number at the start the result is 0.
  struct Case {
    const char16_t* text;
    double value;
  } cases[] = {
      {u"3 amigos", 3}, {u"9.6", 9.6},    {u"abc", 0},  {u"", 0},
      {u"  4", 4},      {u"-2.5x", -2.5}, {u".5", 0.5}, {u"1e2", 100},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << toUtf8(c.text);
}

TEST(TextTest, LeadingNumberIsTheNearestDoubleWhateverItsDigits) {
  // Four hundred ones make about 1.1e399, beyond the 1.8e308 a double reaches, yet with "e-400"
  // the value is an ordinary 0.111. Digits and exponent must be weighed together before anything
  // overflows.
  const String manyDigits = String(400, u'1');
  // The opposite case: the digits alone stand for 1e-401, which a double can only hold as 0, but
  // "e400" brings them back to 0.1.
  const String manyZeros = u"0." + String(400, u'0') + u"1";
  struct Case {
    String text;
    double value;
  } cases[] = {
      {u"0e400", 0},
      {u"-0e999", -0.0},
      {u"0.000e-5000", 0},
      {manyDigits + u"e-400", 0.111111111111111111111},  // the mantissa alone is beyond a double
      {manyDigits + u"e-500", 1.11111111111111111111e-101},
      {manyZeros + u"e400", 1e-1},  // the digits alone are below one
      {u"1e400", std::numeric_limits<double>::infinity()},
      {u"-1e400", -std::numeric_limits<double>::infinity()},
      {manyDigits, std::numeric_limits<double>::infinity()},
      {u"1e-400", 0},
      {u"4.9e-324", 4.9e-324},  // the smallest a double holds
      {u"0.1", 0.1},            // correctly rounded, not 1 * 0.1 summed
      {u"9.6", 9.6},
      {u"123456789.987654321", 123456789.987654321},
      {u"2.5e", 2.5},  // an exponent without digits is not part of the number
      {u"+3e+2x", 300},
      {u"1e99999999999999999999", std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) {
    const double value = leadingNumber(c.text);
    // Multiplying 0 by a power of ten that has overflowed to infinity gives NaN, which is what
    // "0e400" would show if it were worked out that way.
    EXPECT_FALSE(std::isnan(value)) << toUtf8(c.text);
    // Compared exactly, since EXPECT_DOUBLE_EQ would accept a neighbouring double and the nearest
    // one is wanted.
    EXPECT_EQ(value, c.value) << toUtf8(c.text);
    // -0.0 and 0.0 compare equal, so the sign that "-0e999" must keep needs a check of its own.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << toUtf8(c.text);
  }
}

TEST(TextTest, RoundsHalvesToEvenAndTakesIntegerPart) {
  struct Case {
    double in;
    int rounded;
  } cases[] = {{1.5, 2}, {2.5, 2}, {8.5, 8}, {3.5, 4}, {-1.5, -2}, {8.6, 9}, {1e9, 32767}};
  // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and a value too large stops
  // at 32767 instead of wrapping round.
  for (const auto& c : cases) EXPECT_EQ(roundToInt16(c.in), c.rounded) << c.in;
  EXPECT_EQ(intPart(14.999), 14);
  // The integer part goes down and not towards zero: -0.5 gives -1.
  EXPECT_EQ(intPart(-0.5), -1);
  // Positions count from 1, and one past the end gives an empty string.
  EXPECT_EQ(charAt(u"HOLA", 1), u"H");
  EXPECT_EQ(charAt(u"HOLA", 5), u"");
  EXPECT_EQ(fromUtf8("Ñandú"), u"Ñandú");
  EXPECT_EQ(toUtf8(u"¡SALVADO!"), "¡SALVADO!");
}

TEST(RandomTest, ClockRandomStaysInRange) {
  ClockRandom r;
  for (int i = 0; i < 1000; ++i) {
    // Seeding again before each draw puts a thousand seeds to the test and not a single sequence.
    // The range includes 0 but not 1.
    r.randomize();
    const float v = r.next();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
  }
}

// --- folder and file lists ---------------------------------------------------------

struct ListControls : ControlSet {
  explicit ListControls(Form& f) : ControlSet(f) {}
  DirListBox Dir1{*this, {.name = u"Dir1", .at = {0, 0, 100, 100}}};
  FileListBox File1{*this, {.name = u"File1", .at = {0, 0, 100, 100}, .pattern = u"*.jpg"}};
};

class Lists : public FormOf<ListControls> {
 public:
  explicit Lists(Runtime& rt) : FormOf(rt, {.name = u"Lists"}) {}
  std::vector<String> picked;
  int dirChanges = 0;

 protected:
  // Links the two lists: a new folder in Dir1 is handed to File1, so the tests set a path on Dir1
  // alone and then read the files from File1.
  void wire() override {
    c().Dir1.onChange = [this] {
      ++dirChanges;
      c().File1.setPath(c().Dir1.path());
    };
    c().File1.onClick = [this] { picked.push_back(c().File1.fileName()); };
  }
};

TEST_F(RuntimeTest, FolderAndFileLists) {
  namespace fs = std::filesystem;
  // Declared before the window, so it is destroyed after it and the folder is still there as long
  // as the lists exist.
  const testsupport::TempFolder temp;
  const fs::path& root = temp.path();
  fs::create_directories(root / "fotos");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the lists read them. Of the four, "*.jpg" takes a.JPG whatever its case, but neither
  // c.png nor d.jpeg.
  for (const char* name : {"b.jpg", "a.JPG", "c.png", "d.jpeg"}) std::ofstream(root / "fotos" / name) << "x";

  Lists lists(rt);
  lists.show();
  EXPECT_FALSE(lists.c().Dir1.setPath(fromUtf8((root / "missing").string())));
  ASSERT_TRUE(lists.c().Dir1.setPath(fromUtf8(root.string())));
  // One change after two calls: the path that does not exist was refused without running onChange.
  EXPECT_EQ(lists.dirChanges, 1);
  const auto& entries = lists.c().Dir1.entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back().label, u"fotos");
  ASSERT_TRUE(lists.c().Dir1.userSelect(static_cast<int>(entries.size()) - 1));
  EXPECT_EQ(lists.c().Dir1.path(), fromUtf8((root / "fotos").string()));
  ASSERT_EQ(lists.c().File1.items(), (std::vector<String>{u"a.JPG", u"b.jpg"}));
  lists.c().File1.userSelect(0);
  lists.c().File1.userSelect(1);
  lists.c().File1.userSelect(1);  // no change of selection, no click
  EXPECT_EQ(lists.picked, (std::vector<String>{u"a.JPG", u"b.jpg"}));
}

TEST_F(RuntimeTest, ListsLeaveHiddenEntriesOutAndSortWithoutRegardToCaseOrAccents) {
  namespace fs = std::filesystem;
  const testsupport::TempFolder temp;
  const fs::path& root = temp.path();
  for (const char* folder : {"zorro", "Arbol", "Ñandú", "nube", "oso", ".config", "Élite", "eco"})
    fs::create_directory(root / folder);
  // alba.jpg and ALBA.jpg are two files only on a file system that tells case apart; elsewhere the
  // list would come out one shorter.
  for (const char* file :
       {"Peñalén.jpg", "falsa.jpg", ".oculta.jpg", "Ñu.jpg", "nuez.jpg", "Álamo.jpg", "alba.jpg", "ALBA.jpg"})
    std::ofstream(root / file) << "x";

  Lists lists(rt);
  lists.show();
  ASSERT_TRUE(lists.c().Dir1.setPath(fromUtf8(root.string())));
  std::vector<String> folders;
  // Entries marked open are left out, so the comparison does not depend on where the temporary
  // folder lies.
  for (const auto& e : lists.c().Dir1.entries())
    if (!e.open) folders.push_back(e.label);
  // An accented vowel sorts with its plain letter, so "Élite" follows "eco", but ñ is a letter of
  // its own after n: "nube" comes before "Ñandú", though u is later than a.
  EXPECT_EQ(folders, (std::vector<String>{u"Arbol", u"eco", u"Élite", u"nube", u"Ñandú", u"oso", u"zorro"}));
  // Names that differ only in case still need a fixed order, and the lower-case alba.jpg comes
  // first.
  EXPECT_EQ(lists.c().File1.items(),
            (std::vector<String>{u"Álamo.jpg", u"alba.jpg", u"ALBA.jpg", u"falsa.jpg", u"nuez.jpg", u"Ñu.jpg",
                                 u"Peñalén.jpg"}));
}

}  // namespace
