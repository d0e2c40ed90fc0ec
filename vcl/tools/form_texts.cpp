// SPDX-License-Identifier: GPL-3.0-or-later
// form_texts DESCRIPTION OUTPUT: writes the texts of a stored form that a
// translation replaces as a C++ source lupdate reads.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "vcl/formtexts.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: form_texts DESCRIPTION OUTPUT\n");
    return 2;
  }
  try {
    std::ifstream input(argv[1], std::ios::binary);
    if (!input) throw Exception(std::string("cannot read ") + argv[1]);
    std::ostringstream text;
    text << input.rdbuf();
    const std::string path = argv[1];
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    const std::string source =
        FormTextsSource(ParseFormDescription(text.str(), fileName), fileName);
    std::ofstream output(argv[2], std::ios::binary);
    output << source;
    if (!output.flush()) throw Exception(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "form_texts: %s\n", error.what());
    return 1;
  }
  return 0;
}
