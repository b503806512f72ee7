/*
 * Edits the shared state g.m straight from the dialog's controls, so a choice counts before the
 * dialog is closed. Form_Load brings the controls into line with g.m; after that the handlers
 * write back to it, and a picked or removed picture goes to the preview, this window and the board
 * together. The samples' transparency takes a detour: cmdTrans_Click stores the flag and
 * tmrStyle_Timer copies it to the six samples on its next tick. cmdOk_Click writes just the
 * background path to disk, then shows the board and unloads the dialog.
 */
#include "shell/frmDiseno.h"

#include <optional>
#include <utility>

#include "board/BackgroundFile.h"
#include "board/Palette.h"
#include "forms/Runtime.h"

namespace zandrio {

namespace {

constexpr forms::StringView kNotSaved = u"El fondo no se guardó, para ver la causa vealo en Ayuda.";

}  // namespace

frmDiseño::frmDiseño(Game& game) : FormOf(game.rt, frmDiseno_layout::kWindow), g(game) {}

void frmDiseño::wire() {
  auto& k = c();
  k.Dir1.onChange = [this] { Dir1_Change(); };
  k.File1.onClick = [this] { File1_Click(); };
  k.cmdNormal.onClick = [this] { cmdNormal_Click(); };
  k.Option1.onClick = [this] { Option1_Click(); };
  k.Option2.onClick = [this] { Option2_Click(); };
  k.Option3.onClick = [this] { Option3_Click(); };
  k.cmdTrans.onClick = [this] { cmdTrans_Click(); };
  k.tmrStyle.onTimer = [this] { tmrStyle_Timer(); };
  k.cmdOk.onClick = [this] { cmdOk_Click(); };
  k.cmdOk.onMouseMove = [this] { cmdOk_MouseMove(); };
}

void frmDiseño::Form_Load() {
  auto& k = c();
  Module1& m = g.m;

  k.cmdOk.setBackColor(palette::kBlue);

  switch (m.intLetterDesign) {
    case 0:
      k.Option1.setValue(true);
      break;
    case 1:
      k.Option2.setValue(true);
      break;
    case 2:
      k.Option3.setValue(true);
      break;
    default:
      break;
  }

  // A start folder that is gone must not keep the dialog shut: the users' folder, then the root.
  const forms::String& start = m.strBackgroundFolder.empty() ? g.places.usersFolder : m.strBackgroundFolder;
  // With no folder kept yet, start is already the users' folder, so the second try repeats the
  // first before the root is taken.
  if (!k.Dir1.setPath(start) && !k.Dir1.setPath(g.places.usersFolder)) k.Dir1.setPath(u"/");
  // The folder list may have stood there already, which runs no Change.
  if (k.File1.path() != k.Dir1.path()) Dir1_Change();

  if (g.w.frmZandrio != nullptr) {
    const forms::Picture board = g.w.frmZandrio->picture();
    k.Image1.setPicture(board);
    setPicture(board);
  }

  if (!m.blnTransparentLetters) k.cmdTrans.setValue(0);
}

void frmDiseño::Dir1_Change() { c().File1.setPath(c().Dir1.path()); }

void frmDiseño::File1_Click() {
  auto& k = c();
  Module1& m = g.m;

  forms::String folder = k.Dir1.path();
  // An empty path and "/" both give "/", while "/fotos" gives "/fotos/", so the file name can be
  // appended as it is.
  if (folder.empty() || folder.back() != u'/') folder += u'/';
  // Stored before the load is tried: a file that fails still leaves its folder as the next start
  // folder.
  m.strBackgroundFolder = folder;
  const forms::String path = folder + k.File1.fileName();

  // A file that does not load as a picture (damaged, not a picture, gone
  // since the list was made) changes nothing: the board keeps its background.
  // A pick tries again a file that memory was short for.
  std::optional<forms::Picture> picture = loadBackgroundPicture(g.rt, path, forms::PictureRead::Afresh);
  if (!picture) return;
  // The picture is moved away here, so the lines below take it from Image1.
  k.Image1.setPicture(std::move(*picture));
  m.strBackgroundPath = path;

  setPicture(k.Image1.picture());
  if (g.w.frmZandrio != nullptr) g.w.frmZandrio->setPicture(k.Image1.picture());
}

void frmDiseño::cmdNormal_Click() {
  c().Image1.setPicture({});
  setPicture({});
  if (g.w.frmZandrio != nullptr) g.w.frmZandrio->setPicture({});
  // The folder stays in g.m, so the next opening still starts there; the empty path is what
  // cmdOk_Click then writes.
  g.m.strBackgroundPath.clear();
}

void frmDiseño::Option1_Click() {
  auto& k = c();
  g.m.intLetterDesign = 0;
  k.cmdTrans.setEnabled(true);
  k.cmdTrans.setValue(1);
  for (int i = 1; i <= 6; ++i) k.sample(i).setBackColor(palette::kWhite);
  for (int i = 1; i <= 6; ++i) k.sample(i).setForeColor(palette::kBlack);
}

void frmDiseño::Option2_Click() {
  auto& k = c();
  g.m.intLetterDesign = 1;
  k.cmdTrans.setEnabled(false);
  k.cmdTrans.setValue(0);
  for (int i = 1; i <= 6; ++i) {
    // The timer copies blnTransparentLetters over this, so the samples stay opaque only while that
    // flag is false.
    k.sample(i).setTransparent(false);
    k.sample(i).setBackColor(palette::coloresCell(i));
  }
  for (int i = 1; i <= 6; ++i) k.sample(i).setForeColor(palette::kBlack);
}

void frmDiseño::Option3_Click() {
  auto& k = c();
  g.m.intLetterDesign = 2;
  k.cmdTrans.setEnabled(false);
  k.cmdTrans.setValue(0);
  for (int i = 1; i <= 6; ++i) {
    k.sample(i).setTransparent(false);
    k.sample(i).setBackColor(palette::kBlack);
  }
  for (int i = 1; i <= 6; ++i) k.sample(i).setForeColor(palette::kWhite);
}

void frmDiseño::cmdTrans_Click() {
  const int value = c().cmdTrans.value();
  if (value == 0)
    g.m.blnTransparentLetters = false;
  else if (value == 1)
    g.m.blnTransparentLetters = true;
}

void frmDiseño::tmrStyle_Timer() {
  for (int i = 1; i <= 6; ++i) c().sample(i).setTransparent(g.m.blnTransparentLetters);
}

void frmDiseño::cmdOk_Click() {
  // A failed write is reported but does not hold the dialog open; the path stays in g.m.
  if (!writeBackgroundFile(g.places.backgroundFile, g.m.strBackgroundPath))
    g.rt.msgBox(kNotSaved, forms::MsgButtons::Ok, forms::MsgIcon::Critical);
  if (g.w.frmZandrio != nullptr) g.w.frmZandrio->show();
  unload();
}

void frmDiseño::cmdOk_MouseMove() { c().cmdOk.setBackColor(palette::kGreen); }

void frmDiseño::Form_MouseMove() { c().cmdOk.setBackColor(palette::kBlue); }

}  // namespace zandrio
