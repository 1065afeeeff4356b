#include "editor/frmqe.h"

void frmQE::connectColourHandlers() {}
