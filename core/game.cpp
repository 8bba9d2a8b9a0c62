#include "core/game.h"

#include <cstdlib>

namespace pg {

void Game::EndProgram() {
  platform.lifetime.EndProgram();
  // The compiler cannot see through the virtual call; no platform returns from it.
  std::abort();
}

void Game::ShowModal(FormId formId, FormId ownerId) {
  Form& form = forms[formId];
  ++modalsShown[static_cast<std::size_t>(formId)];
  form.SetVisible(true);
  platform.windows.Show(form, /*modal=*/true);
  form.Activate();
  if (form.Visible()) platform.windows.RunUntilHidden(form);
  forms[ownerId].Activate();
}

void Game::Show(FormId formId) {
  Form& form = forms[formId];
  form.SetVisible(true);
  platform.windows.Show(form, /*modal=*/false);
  form.Activate();
}

void Game::Hide(FormId formId) {
  Form& form = forms[formId];
  form.SetVisible(false);
  platform.windows.Hide(form);
}

}  // namespace pg
