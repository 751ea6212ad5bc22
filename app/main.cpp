// The executable's entry point; it reads no arguments.
#include "Project1.h"

int main() { return Project1(); }
