// Sends waves through a sprite, one in each span of the effect's time, for ever.
// u_algorithm: 0 a flag, held at its left edge; 1 a reflection in water; 2 ripples from the centre.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform int u_algorithm;

varying vec4 v_color;
varying vec2 v_local;
varying vec4 v_toSheet;
varying float v_cycle;

const float fullTurn = 6.2831853;

// The sprite's colour at a place in it; beyond its edges lie other frames, which must not show.
vec4 spriteAt(vec2 place) {
    vec2 inside = step(0.0, place) * step(place, vec2(1.0));
    return texture2D(u_texture, v_toSheet.xy + place * v_toSheet.zw) * inside.x * inside.y;
}

// In radians, at a place where the given number of waves lie between it and their source.
float phaseAt(float waves) {
    return (waves - v_cycle) * fullTurn;
}

void main() {
    vec2 fromCenter = v_local - 0.5;
    float phase = phaseAt(1.5 * v_local.x);
    vec2 swing = vec2(0.0, 0.05 * v_local.x);
    if (u_algorithm == 1) {
        phase = phaseAt(4.0 * v_local.y);
        swing = vec2(0.02, 0.0);
    } else if (u_algorithm == 2) {
        phase = phaseAt(6.0 * length(fromCenter));
        swing = 0.05 * fromCenter;
    }
    vec4 color = spriteAt(v_local + swing * sin(phase));
    color.rgb *= 0.9 + 0.1 * cos(phase); // slopes that face away are in shade
    gl_FragColor = color * v_color;
}
