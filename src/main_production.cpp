/*
 * Hands the command line to runApplication, whose result becomes the exit code.
 */
#include "bootstrap.h"

int main(int argc, char** argv) {
    return runApplication(argc, argv);
}
