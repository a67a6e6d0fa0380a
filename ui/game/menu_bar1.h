#pragma once
// MenuBar1, the main window's menu bar: File, Edit, Sound, Word Maintenance, Search, Check for
// Update and Help. Every menu and item carries its name as object name, so that handlers can be
// bound to items by name and code can find an item by it.
class QMenuBar;
class QWidget;

QMenuBar *createMenuBar1(QWidget *parent);
