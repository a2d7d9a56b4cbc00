#pragma once

class QWidget;

// Shows a top-level window in front of the others and gives it the focus. A
// minimized window comes back as it was before (maximized stays maximized):
// a user who opens or raises a document expects to see it.
void ShowInFront(QWidget* window);
