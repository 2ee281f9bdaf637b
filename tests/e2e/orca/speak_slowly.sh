#!/bin/bash
# speech-dispatcher's stand-in for a voice: it takes the time a voice would to say the text, about
# 60 ms a character, and logs when it starts and when it ends. An utterance that the screen reader
# cuts off is stopped with this process, so only what was said to its end has an end line.
# usage: speak_slowly.sh LANGUAGE TEXT   (SPEECH_LOG names the log)
# Log lines: EPOCH<TAB>start|end<TAB>LANGUAGE<TAB>TEXT
language=$1
text=$2
log() { printf '%s\t%s\t%s\t%s\n' "$(date +%s.%N)" "$1" "$language" "$text" >> "$SPEECH_LOG"; }
log start
# Whole tenths of a second, at least one.
tenths=$(( (${#text} * 6 + 9) / 10 ))
sleep "$(( tenths / 10 )).$(( tenths % 10 ))"
log end
