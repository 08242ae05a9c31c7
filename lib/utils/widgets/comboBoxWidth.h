#pragma once

class QComboBox;

// Widens a combo box so that its longest entry shows whole: the widest item
// of its list plus room for the arrow. Nothing for null or an empty box.
void fitComboBoxToItems(QComboBox* box);
