# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvant developers
# The link of a program for the browser (the game, the window tests, the bare Qt page they are
# measured against): Qt's wasm link, with exceptions caught, optimised for size, and Asyncify
# limited to the functions that can be on the stack when a loop suspends.

# OFF: Asyncify instruments every function, and the .wasm keeps its function names, so that the
# browser tests can record what is on the stack at each suspension (QUORVANT_ASYNCIFY_STACKS,
# tests/web/chromium.mjs) when the list below may no longer hold.
option(QUORVANT_WEB_ASYNCIFY_LIST "Instrument only the functions listed in cmake/WebProgram.cmake for Asyncify" ON)

# Every function that can be on the stack when a modal window's loop, or the main loop, suspends
# (by their names in the .wasm, with * for any text). Each name starts with a *: a template's name
# starts with its return type ("bool QWindowSystemInterface::handleMouseEvent<...>(...)"), a
# thunk's with "non-virtual thunk to". A function missing here that is on that stack breaks the
# program the moment the loop resumes ("unreachable"); one here that never is costs some bytes.
# By families, so that a path the browser tests do not take is covered too:
set(quorvant_asyncify_only
  # The entries from the page: main, the runtime's calls into the program, the browser's event
  # callbacks through Emscripten's and embind's trampolines, and the suspension itself.
  main "*dynCall_*" "*emscripten::internal::*"
  "*_emscripten_*" "*emscripten_*" "*qt_asyncify_*" "*asyncify*"
  # Qt's wasm platform and event dispatcher, and the window system's events it hands on.
  "*QWasm*" "*QEventDispatcherWasm*" "*QWindowSystemInterface*" "*QWindowSystemEventHandler*"
  "*qstdweb::*"
  # The loops and the delivery of events and signals.
  "*QEventLoop::*" "*QCoreApplication*" "*QGuiApplication*" "*QApplication*" "*QWidgetWindow*"
  "*QDialog*" "*QMessageBox*" "*QTimer*" "*QSingleShotTimer*" "*QTimerInfoList*" "*QObject::event*"
  "*QWidget::event*" "*QWidgetPrivate::*" "*QWindow::event*" "*QWindowPrivate::*" "*::event(QEvent*)"
  "*::eventFilter(*)" "*Event(*)" "*QMetaObject::*" "*QMetaMethod*" "*doActivate*"
  "*QtPrivate::*" "*::qt_static_metacall(*)" "*::qt_metacall(*)" "*QAbstractButton*" "*QPushButton*"
  "*QLineEdit*" "*QWidgetLineControl*" "*QPlainTextEdit*" "*QWidgetTextControl*" "*QAbstractScrollArea*"
  "*QScrollBar*" "*QAbstractSlider*" "*QMenu*" "*QAction*" "*QShortcut*" "*QApplicationPrivate*"
  "*QGuiApplicationPrivate*" "*QCoreApplicationPrivate*" "*QShortcutMap*" "*QInputMethod*"
  "*QAccessible*"
  # What a handler calls: std::function and lambdas, and the program's own code and its tests'.
  "*std::__2::__function::*" "*std::__2::function*" "*std::__2::__invoke*" "*::operator()(*)"
  "*lambda*" "*$_*"
  "*forms::*" "*quorvant::*" "*TZelvar*" "*TDlgBox1*" "*TUitdagingDlg*" "*TGoedDlg*" "*TStreepDlg*" "*DrukLogo*"
  "*Vensterset*" "*Project1*" "*venstertest::*" "*Test*" "*testing::*"
  "*QTest::*" "*QTestPrivate::*"
)

# The program's link: after Qt's own link options, which switch exception catching off (the
# windows report an error that escapes a handler and go on, and the tests throw such errors)
# and optimise for size with -Os.
function(quorvant_web_program target)
  target_link_libraries(${target} PRIVATE -sDISABLE_EXCEPTION_CATCHING=0 -Oz)
  if(QUORVANT_WEB_ASYNCIFY_LIST)
    set(list_file ${CMAKE_BINARY_DIR}/asyncify-only.txt)
    list(JOIN quorvant_asyncify_only "\n" lines)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n" @ONLY)
    target_link_libraries(${target} PRIVATE "-sASYNCIFY_ONLY=@${list_file}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list_file})
  else()
    target_link_libraries(${target} PRIVATE --profiling-funcs)
  endif()
  qt_finalize_target(${target})
endfunction()
