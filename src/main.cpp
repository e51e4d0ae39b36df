#include "ui/app/Reader.h"

int main(int argc, char** argv) {
  return ormenta::RunReader(argc, argv);
}
