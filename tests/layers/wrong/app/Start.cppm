export module start;
import "match/Tags.h";
