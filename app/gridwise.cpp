// The program: make the application object, create the form, run the loop.
#include "ui/gwmain.h"
#include "vcl/forms.h"

int main() {
  Application->Initialize();
  Application->CreateForm(frmGridwise);
  Application->Run();
}
