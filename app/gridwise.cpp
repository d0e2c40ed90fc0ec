// The program: make the application object, create the form, run the loop.
#include "ui/gwmain.h"
#include "vcl/forms.h"

int main(int argc, char* argv[]) {
  Application->Initialize(argc, argv);
  Application->CreateForm(frmGridwise);
  Application->Run();
}
